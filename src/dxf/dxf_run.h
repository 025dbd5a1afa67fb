#pragma once
// One DXF composition: the inputs every diagram reads and the entity list it
// writes to. Drawing units are metres at true size: a depth d lies at
// Y0 - d; horizontal positions are paper millimetres at the drawing scale,
// u mm becoming u x s units. Each diagram is placed by its own X offset.
#include "document/survey.h"
#include "dxf/dxf_entities.h"
#include "dxf/dxf_settings.h"
#include "settings/settings.h"

namespace qz {

struct DxfRun {
    const Survey& survey;
    const Settings& settings;
    const DxfSettings& dxf;
    float s;                     // drawing units per paper millimetre
    DxfEntityList& entities;

    float X0() const { return dxf.TxbGLX[0]; }
    float Y0() const { return dxf.TxbGLX[1]; }
    // X(u) of a diagram: X0 + (offset + u) x s.
    float X(int diagram, float u) const { return X0() + (dxf.TxbOffset[diagram] + u) * s; }
    float depthY(float depth) const { return Y0() - depth; }

    // The pens of the table rows; `lineType` overrides the row's own.
    DxfPen waterLevelPen(int row) const { return Pen(dxf.TxbLayer(row), dxf.waterLevel[row]); }
    DxfPen permeabilityPen(int row) const { return Pen(dxf.TxbAQLayer(row), dxf.permeability[row]); }
    // A row takes part only when it has a layer name and its draw box is ticked.
    bool waterLevelRowOn(int row) const { return !dxf.TxbLayer(row).empty() && dxf.waterLevel[row].draw; }
    bool permeabilityRowOn(int row) const { return !dxf.TxbAQLayer(row).empty() && dxf.permeability[row].draw; }

    static DxfPen Pen(const std::string& layer, const DxfElement& element) {
        return DxfPen{layer, element.lineType, element.colour};
    }
    static DxfPen Continuous(DxfPen pen) {
        pen.lineType = 0;
        return pen;
    }
};

}  // namespace qz
