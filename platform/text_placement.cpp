// The run's transform is split into a rotation and a scale along the rotated axes; a
// mirrored transform becomes a vertical flip (a horizontal one is that turned by 180°).
#include "platform/text_placement.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

struct Split {
    double sx = 0, sy = 0, angle = 0;
};

Split split(const Matrix& t) {
    Split s;
    s.sx = std::hypot(t.a, t.b);
    if (s.sx == 0) return s;
    s.sy = (t.a * t.d - t.b * t.c) / s.sx;
    s.angle = std::atan2(t.b, t.a) * 180 / M_PI;
    return s;
}

}  // namespace

int textPixelSize(const TextRun& run, double pixelScale) {
    const Split s = split(run.transform);
    if (run.text.empty() || run.size <= 0 || s.sy == 0 || pixelScale <= 0) return 0;
    const double onScreen = run.size * std::sqrt(s.sx * std::fabs(s.sy)) * pixelScale;
    return std::clamp(static_cast<int>(std::lround(onScreen)), 1, 512);
}

TextPlacement placeText(const TextRun& run, int pixels, int texWidth, int texHeight) {
    const Split s = split(run.transform);
    const double unitsPerTexel = pixels > 0 ? run.size / pixels : 0;
    const double w = texWidth * unitsPerTexel, h = texHeight * unitsPerTexel;
    double left = 0;
    if (run.align == TextField::Align::center) left = -w / 2;
    if (run.align == TextField::Align::right) left = -w;
    // Laid out unturned around the field's origin, scaled, then turned about the origin.
    const double x0 = left * s.sx;
    const double y0 = std::min(0.0, h * s.sy);
    TextPlacement p;
    p.x = run.transform.tx + x0;
    p.y = run.transform.ty + y0;
    p.width = w * s.sx;
    p.height = h * std::fabs(s.sy);
    p.angle = s.angle;
    p.pivotX = -x0;
    p.pivotY = -y0;
    p.flipVertical = s.sy < 0;
    return p;
}

}  // namespace pf
