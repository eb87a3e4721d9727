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

    // Formats only when the number or the text has changed since the last call.
    void setNumber(double value);

    // Measured with a fixed advance per character so that bounds never depend on the host.
    Rect contentBounds() const override;
    bool hitsContent(Point local) const override;

  private:
    // What setNumber last wrote, to know whether it has anything to do.
    bool numbered_ = false;
    double number_ = 0;
    std::string numberText_;
};

using TextPtr = std::shared_ptr<TextField>;

}  // namespace pf
