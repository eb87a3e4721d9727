// Where a rasterised line of text goes on the canvas: a rectangle turned about a point.
#pragma once

#include "platform/canvas.h"

namespace pf {

// The rectangle as placed before turning, in canvas units; it is then turned clockwise by
// `angle` degrees about (x + pivotX, y + pivotY), the field's origin.
struct TextPlacement {
    double x = 0, y = 0, width = 0, height = 0;
    double angle = 0;
    double pivotX = 0, pivotY = 0;
    bool flipVertical = false;
};

// Pixel size to rasterise the run at for an output of `pixelScale` pixels per canvas unit
// (1 ... 512); 0 when the run cannot be seen.
int textPixelSize(const TextRun& run, double pixelScale);

// For glyphs rasterised at `pixels` into a `texWidth` x `texHeight` image. The transform's
// shear, if any, is dropped.
TextPlacement placeText(const TextRun& run, int pixels, int texWidth, int texHeight);

}  // namespace pf
