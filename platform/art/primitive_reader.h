// The primitives of a shape: {"rect": [x, y, w, h]}, {"roundRect": [x, y, w, h, r]},
// {"ellipse": [x, y, w, h]}, {"circle": [cx, cy, r]}, {"polygon": [x1, y1, ...]},
// {"polyline": [x1, y1, ...]}, each with an optional "fill", "stroke" and stroke "width".
// A primitive that leaves its paint unset takes the paint of the layer that uses it, so a
// named shape can be worn in other colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/art_error.h"
#include "platform/art/palette.h"
#include "platform/shape.h"

namespace pf::art {

constexpr double kDefaultStrokeWidth = 6;

struct Paint {
    enum class State { unset, none, color };
    State state = State::unset;
    pf::Color color;
};

struct PaintDefaults {
    Paint fill;
    Paint stroke;
    std::optional<double> width;
};

struct PrimitiveSpec {
    pf::Primitive geometry;
    PaintDefaults paint;
};

// "none", "#rrggbb", "#rrggbbaa" or a palette name.
std::optional<Paint> readPaint(const nlohmann::json& value, const std::string& what,
                               const std::string& where, Problems& problems,
                               const Palette& palette);

// One primitive object, or an array of them (lists may nest, up to a bound);
// enclosingLists counts the lists the caller found it in.
std::vector<PrimitiveSpec> readPrimitives(const nlohmann::json& value, const std::string& where,
                                          Problems& problems, const Palette& palette,
                                          int enclosingLists = 0);

// The primitives as drawn: unset paint taken from the layer; one that would draw nothing is
// a fault.
std::vector<pf::Primitive> finishPrimitives(const std::vector<PrimitiveSpec>& specs,
                                            const PaintDefaults& layer, const std::string& where,
                                            Problems& problems);

}  // namespace pf::art
