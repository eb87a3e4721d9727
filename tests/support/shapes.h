// Small display fixtures: a filled rectangle as a shape.
#pragma once

#include <memory>

#include "platform/shape.h"

namespace testing_support {

inline std::shared_ptr<pf::Shape> rect(double x, double y, double w, double h,
                                       pf::Color fill = {255, 255, 255, 255}) {
    auto s = std::make_shared<pf::Shape>();
    pf::Primitive p;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.fill = fill;
    s->addPrimitive(p);
    return s;
}

}  // namespace testing_support
