#pragma once
// A surface that counts the chart runs drawn through it: a run sets the
// surface's scale once, before it draws anything. Windows and the measuring
// of pages keep these counts so that a test can tell how often a chart was
// drawn to show one picture.
#include "chart/forwarding_surface.h"

namespace qz {

class RunCountingSurface : public ForwardingSurface {
public:
    RunCountingSurface(Surface& inner, int& runs) : ForwardingSurface(inner), runs_(runs) {}

    void SetScale(double left, double top) override {
        ++runs_;
        ForwardingSurface::SetScale(left, top);
    }

private:
    int& runs_;
};

}  // namespace qz
