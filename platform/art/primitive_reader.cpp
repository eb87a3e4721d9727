/*
 * Reads the drawing primitives of the art's JSON and settles their paint in two stages.
 * readPrimitives flattens nested lists through readList, checks each object's numbers and colours
 * and returns specs whose paint may still be unset. finishPrimitives later merges those specs with
 * the paint of the layer using them, so one spec list can serve layers of different colours.
 * Faults go to the caller's problem list, and a faulty primitive is left out while work continues
 * with the next.
 */
#include "platform/art/primitive_reader.h"

#include "platform/art/json_fields.h"

namespace pf::art {
namespace {

constexpr const char* kKinds[] = {"rect", "roundRect", "ellipse", "circle", "polygon", "polyline"};

// Far more than any drawing needs; filling a polygon costs the square of its points.
constexpr size_t kMostPoints = 1000;

// The numbers of a geometry array, or nothing (reported) when it is not one.
std::optional<std::vector<double>> numbersOf(const nlohmann::json& value, const std::string& kind,
                                             const Fields& fields) {
    if (!value.is_array()) {
        fields.fault("\"" + kind + "\" must be an array of numbers, found " + kindOf(value));
        return std::nullopt;
    }
    std::vector<double> out;
    for (const auto& v : value) {
        if (!v.is_number()) {
            fields.fault("\"" + kind + "\" must hold only numbers, found " + kindOf(v));
            return std::nullopt;
        }
        out.push_back(v.get<double>());
    }
    return out;
}

bool readGeometry(const std::string& kind, const std::vector<double>& n, pf::Primitive& p,
                  const Fields& fields) {
    using K = pf::Primitive::Kind;
    // Always returns false, so a caller can report and fail in one statement.
    auto wrongCount = [&](const std::string& expected) {
        fields.fault("\"" + kind + "\" needs " + expected + ", found " + std::to_string(n.size()) +
                     " numbers");
        return false;
    };
    // Reads n[0] to n[3], so callers must check the count first. A zero width or height is
    // accepted; only negative ones are refused.
    auto box = [&](K k) {
        if (n[2] < 0 || n[3] < 0) {
            fields.fault("\"" + kind + "\" has a negative width or height");
            return false;
        }
        p.kind = k;
        p.x = n[0];
        p.y = n[1];
        p.w = n[2];
        p.h = n[3];
        return true;
    };
    if (kind == "rect" || kind == "ellipse") {
        if (n.size() != 4) return wrongCount("[x, y, width, height]");
        return box(kind == "rect" ? K::rect : K::ellipse);
    }
    if (kind == "roundRect") {
        if (n.size() != 5) return wrongCount("[x, y, width, height, radius]");
        if (n[4] < 0) {
            fields.fault("\"roundRect\" has a negative corner radius");
            return false;
        }
        p.radius = n[4];
        return box(K::roundRect);
    }
    // A circle is stored as the ellipse in its bounding box: [10, 20, 5] becomes x 5, y 15, width
    // 10 and height 10.
    if (kind == "circle") {
        if (n.size() != 3) return wrongCount("[centre x, centre y, radius]");
        if (n[2] < 0) {
            fields.fault("\"circle\" has a negative radius");
            return false;
        }
        p.kind = K::ellipse;
        p.x = n[0] - n[2];
        p.y = n[1] - n[2];
        p.w = p.h = 2 * n[2];
        return true;
    }
    // Kinds left at this point are the two point lists; a new entry in kKinds without its own
    // branch above would be read as a polyline.
    const bool polygon = kind == "polygon";
    // Counted in numbers, not points: 3 points are 6 numbers, 2 points are 4. The even count is
    // also what keeps n[i + 1] in range below.
    const size_t minimum = polygon ? 6 : 4;
    if (n.size() % 2 != 0 || n.size() < minimum) {
        return wrongCount(polygon ? "at least 3 points as x, y pairs"
                                  : "at least 2 points as x, y pairs");
    }
    if (n.size() / 2 > kMostPoints) {
        fields.fault("\"" + kind + "\" has " + std::to_string(n.size() / 2) +
                     " points, more than " + std::to_string(kMostPoints));
        return false;
    }
    p.kind = polygon ? K::polygon : K::polyline;
    for (size_t i = 0; i < n.size(); i += 2) p.points.push_back({n[i], n[i + 1]});
    return true;
}

}  // namespace

std::optional<Paint> readPaint(const nlohmann::json& value, const std::string& what,
                               const std::string& where, Problems& problems,
                               const Palette& palette) {
    if (!value.is_string()) {
        problems.add(where + ": \"" + what + "\" must be a colour, found " + kindOf(value));
        return std::nullopt;
    }
    const auto text = value.get<std::string>();
    // Tested before the palette, so a palette colour called "none" cannot be reached. The result
    // is never unset; that state is left for keys that are absent.
    if (text == "none") return Paint{Paint::State::none, {}};
    auto color = palette.resolve(text);
    if (!color) {
        problems.add(where + ": unknown colour \"" + text +
                     "\" (neither #rrggbb, #rrggbbaa nor a palette name)");
        return std::nullopt;
    }
    return Paint{Paint::State::color, *color};
}

namespace {

// Lists of lists are only a way of grouping; a file nesting them deeper than this is not art.
constexpr int kMaxListNesting = 16;

std::vector<PrimitiveSpec> readList(const nlohmann::json& value, const std::string& where,
                                    Problems& problems, const Palette& palette, int depth) {
    std::vector<PrimitiveSpec> out;
    // The outermost list has depth 1, so 16 lists inside one another pass and the 17th is
    // reported. Stopping here also bounds the recursion between readList and readPrimitives.
    if (depth > kMaxListNesting) {
        problems.add(where + ": primitive lists nested more than " +
                     std::to_string(kMaxListNesting) + " deep");
        return out;
    }
    int index = 0;
    for (const auto& item : value) {
        // Handing depth on as enclosingLists is what makes the count grow with each level. The
        // location grows too: the second item of a first group ends in ", primitive 1, primitive
        // 2".
        auto more = readPrimitives(item, where + ", primitive " + std::to_string(++index), problems,
                                   palette, depth);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

}  // namespace

std::vector<PrimitiveSpec> readPrimitives(const nlohmann::json& value, const std::string& where,
                                          Problems& problems, const Palette& palette,
                                          int enclosingLists) {
    std::vector<PrimitiveSpec> out;
    if (value.is_array()) return readList(value, where, problems, palette, enclosingLists + 1);
    Fields fields(value, where, problems,
                  {"rect", "roundRect", "ellipse", "circle", "polygon", "polyline", "fill",
                   "stroke", "width"});
    if (!fields.isObject()) return out;

    std::string kind;
    int kinds = 0;
    for (const char* k : kKinds) {
        if (fields.has(k)) {
            kind = k;
            ++kinds;
        }
    }
    // With exactly one match, kind is that key; with several it would merely hold the last one
    // found.
    if (kinds != 1) {
        fields.fault(kinds == 0 ? "a primitive needs one of rect, roundRect, ellipse, circle, "
                                  "polygon or polyline"
                                : "a primitive may have only one of rect, roundRect, ellipse, "
                                  "circle, polygon or polyline");
        return out;
    }
    PrimitiveSpec spec;
    // A failed geometry does not end the reading: paint and width are still checked, so their
    // faults are reported in the same load, and ok decides at the end whether the spec is kept.
    auto numbers = numbersOf(*fields.find(kind), kind, fields);
    bool ok = numbers && readGeometry(kind, *numbers, spec.geometry, fields);
    if (const auto* f = fields.find("fill")) {
        auto paint = readPaint(*f, "fill", where, problems, palette);
        if (paint) spec.paint.fill = *paint;
        ok = ok && paint.has_value();
    }
    if (const auto* s = fields.find("stroke")) {
        auto paint = readPaint(*s, "stroke", where, problems, palette);
        if (paint) spec.paint.stroke = *paint;
        ok = ok && paint.has_value();
    }
    if (auto w = fields.number("width")) {
        if (*w <= 0) {
            fields.fault("\"width\" (the stroke width) must be above 0");
            ok = false;
        }
        spec.paint.width = w;
    } else if (fields.has("width")) {
        // The key is there but gave no number, which must not pass as a width left out.
        ok = false;
    }
    if (ok) out.push_back(spec);
    return out;
}

std::vector<pf::Primitive> finishPrimitives(const std::vector<PrimitiveSpec>& specs,
                                            const PaintDefaults& layer, const std::string& where,
                                            Problems& problems) {
    std::vector<pf::Primitive> out;
    int index = 0;
    for (const auto& spec : specs) {
        ++index;
        pf::Primitive p = spec.geometry;
        // Only unset falls back to the layer. An explicit "none" stays none, so a primitive can
        // refuse a fill its layer provides.
        const Paint fill =
            spec.paint.fill.state == Paint::State::unset ? layer.fill : spec.paint.fill;
        const Paint stroke =
            spec.paint.stroke.state == Paint::State::unset ? layer.stroke : spec.paint.stroke;
        const bool line = p.kind == pf::Primitive::Kind::polyline;
        // A polyline is never filled, even when the layer gives a fill.
        p.filled = !line && fill.state == Paint::State::color;
        if (p.filled) p.fill = fill.color;
        if (stroke.state == Paint::State::color) {
            p.stroke = stroke.color;
            // The primitive's own width comes first, then the layer's, then 6; a width without a
            // stroke colour has no effect.
            p.strokeWidth = spec.paint.width.value_or(layer.width.value_or(kDefaultStrokeWidth));
        }
        if (!p.filled && p.strokeWidth <= 0) {
            problems.add(
                where + ", primitive " + std::to_string(index) +
                (line ? ": a polyline needs a stroke" : ": draws nothing (no fill, no stroke)"));
            continue;
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace pf::art
