#include "dxf/dxf_composition.h"

namespace qz {

void ComposeDxf(DxfRun& run) {
    DrawDxfColumn(run);
    if (run.dxf.ChkDrawON[kWaterLevelDiagram]) DrawDxfWaterLevelDiagram(run);
}

}  // namespace qz
