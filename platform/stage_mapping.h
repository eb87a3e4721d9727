// Exact fit: the stage is stretched over the whole window, each axis on its own.
#pragma once

#include "platform/geometry.h"

namespace pf {

struct StageMapping {
    double windowWidth = 1600;  // window pixels
    double windowHeight = 900;

    // Window pixels per stage unit on each axis.
    double scaleX() const;
    double scaleY() const;
    Point windowToStage(Point pixel) const;
    Point stageToWindow(Point stage) const;
    // Touch positions arrive as fractions (0 ... 1) of the window.
    static Point touchToStage(Point normalized);
};

}  // namespace pf
