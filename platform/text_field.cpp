// Text lines measured with a fixed advance so bounds are the same on every host.
#include "platform/text_field.h"

#include <cmath>
#include <cstdio>

namespace pf {

namespace {
// Counts code points, not bytes: Turkish and Cyrillic letters take two bytes.
size_t glyphCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// The fields below are set directly, so nothing would tell the tree they changed.
TextField::TextField() {
    setContentUntracked();
}

void TextField::setNumber(double value) {
    if (numbered_ && sameBits(value, number_) && text == numberText_) return;
    char buf[64];
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
    } else {
        std::snprintf(buf, sizeof buf, "%g", value);
    }
    text = buf;
    numbered_ = true;
    number_ = value;
    numberText_ = text;
}

Rect TextField::contentBounds() const {
    const double w = static_cast<double>(glyphCount(text)) * size * 0.6;
    const double h = size * 1.2;
    double left = 0;
    if (align == Align::center) left = -w / 2;
    if (align == Align::right) left = -w;
    return Rect::ofSize(left, 0, w, h);
}

bool TextField::hitsContent(Point local) const {
    return contentBounds().contains(local);
}

}  // namespace pf
