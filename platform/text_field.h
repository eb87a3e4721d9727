// A line of text; numbers are shown as plain decimals.
#pragma once

#include <string>

#include "platform/shape.h"

namespace pf {

class TextField : public DisplayObject {
  public:
    enum class Align { left, center, right };

    TextField();

    std::string text;
    double size = 32;  // font size in stage units
    bool bold = true;
    Color color{255, 255, 255, 255};
    Align align = Align::left;

    void setNumber(double value);

    // Measured with a fixed advance per character so that bounds never depend on the host.
    Rect contentBounds() const override;
    bool hitsContent(Point local) const override;
};

using TextPtr = std::shared_ptr<TextField>;

}  // namespace pf
