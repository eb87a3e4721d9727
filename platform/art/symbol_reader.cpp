/*
 * Turns the JSON of a file's symbols into Symbol values, gathering faults in a shared Problems
 * list instead of stopping at the first. Each symbol settles its frame count before its actions
 * and layers are read, because keys, "show" ranges and lists of texts are all checked against that
 * count. A layer is read in two stages: its fields are parsed and checked, then turned into one
 * pose per frame. Success is judged by whether the Problems list has grown since a remembered
 * size, so a helper may report a fault and still return a usable value.
 */
#include "platform/art/symbol_reader.h"

#include <algorithm>
#include <set>

#include "platform/art/json_fields.h"
#include "platform/art/keyframes.h"
#include "platform/one_line.h"

namespace pf::art {
namespace {

// Collision boxes are drawn in this colour when the debug overlay shows them.
constexpr pf::Color kBoxColor{255, 0, 255, 90};

// Far beyond any authored timeline. Every layer keeps a pose per frame, so a damaged count
// must not size them.
constexpr int kMaxFrames = 1000;

// What the helpers need while one symbol is read. It holds references to the caller's palette,
// shapes and problems, so it must not outlive the readSymbol call that builds it.
struct Context {
    const Palette& palette;
    const NamedShapes& shapes;
    Problems& problems;
    int frames;
    size_t faultsBefore;
    // Compares against the mark that readSymbol sets anew before each layer, so inside readLayer
    // this is true only for faults of the layer being read.
    bool failed() const { return problems.size() != faultsBefore; }
};

std::string frameFault(int frame, int frames) {
    return "frame " + std::to_string(frame) + " is outside the symbol's frames 1.." +
           std::to_string(frames);
}

// Names match exactly, case included, so "InOut" is not found. The empty result leaves the report
// to readKeys, which knows which key the name stands in.
std::optional<Ease> easeOf(const std::string& name) {
    if (name == "linear") return Ease::linear;
    if (name == "in") return Ease::in;
    if (name == "out") return Ease::out;
    if (name == "inOut") return Ease::inOut;
    if (name == "hold") return Ease::hold;
    return std::nullopt;
}

// The pose fields shared by a layer and its keys.
void readPoseFields(const Fields& f, Keyframe& k) {
    // A missing number leaves its field unset instead of giving it a default, so "not written"
    // stays distinct from a written 0.
    k.x = f.number("x");
    k.y = f.number("y");
    // "scale" goes first so that the single-axis fields can override it: "scale" 2 with "scaleY" 3
    // gives scaleX 2 and scaleY 3.
    if (auto s = f.number("scale")) k.scaleX = k.scaleY = s;
    if (auto s = f.number("scaleX")) k.scaleX = s;
    if (auto s = f.number("scaleY")) k.scaleY = s;
    k.rotation = f.number("rotation");
    k.alpha = f.number("alpha");
    // The value is stored even when out of range; the fault is what makes readLayer drop the layer
    // before a pose is built from it.
    if (k.alpha && (*k.alpha < 0 || *k.alpha > 1)) f.fault("\"alpha\" must be within 0..1");
}

// Returns the keys in ascending frame order. A key with a bad name or frame is reported and
// skipped while the rest are still read, so one run shows every bad key. The result is fit for use
// only if no fault was added.
std::vector<Keyframe> readKeys(const nlohmann::json& value, const std::string& where, Context& cx) {
    std::vector<Keyframe> keys;
    if (!value.is_object()) {
        cx.problems.add(where + ": \"keys\" must be an object of frame number -> pose, found " +
                        kindOf(value));
        return keys;
    }
    for (const auto& item : value.items()) {
        const std::string keyWhere = where + ", key \"" + excerpt(item.key()) + "\"";
        auto frame = frameNumberOf(item.key());
        if (!frame) {
            cx.problems.add(keyWhere + ": a key must be named by its frame number");
            continue;
        }
        if (*frame < 1 || *frame > cx.frames) {
            cx.problems.add(keyWhere + ": " + frameFault(*frame, cx.frames));
            continue;
        }
        Fields f(item.value(), keyWhere, cx.problems,
                 {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "ease"});
        Keyframe k;
        k.frame = *frame;
        readPoseFields(f, k);
        // Without an "ease", or with an unknown one, the key keeps the default that Keyframe gives
        // it.
        if (auto e = f.string("ease")) {
            if (auto ease = easeOf(*e)) {
                k.ease = *ease;
            } else {
                f.fault("unknown ease \"" + *e + "\" (linear, in, out, inOut or hold)");
            }
        }
        keys.push_back(k);
    }
    // The JSON object hands out its members in text order, where "10" comes before "2", so the
    // keys need sorting by number. The duplicate check below relies on this too.
    std::sort(keys.begin(), keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    // After the sort equal frames are neighbours, so comparing each key with the one before it
    // finds every repeat; three keys on one frame give two messages.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].frame == keys[i - 1].frame) {
            cx.problems.add(where + ": two keys on frame " + std::to_string(keys[i].frame));
        }
    }
    return keys;
}

// Reads one frame or one pair into an inclusive range: 5 becomes 5..5 and [3, 8] becomes 3..8.
// Whatever is returned lies within the symbol's frames and has first no greater than last.
std::optional<FrameRange> readRange(const nlohmann::json& value, const std::string& where,
                                    Context& cx) {
    FrameRange r;
    if (auto n = wholeNumber(value)) {
        r.first = r.last = *n;
    } else if (value.is_array() && value.size() == 2 && wholeNumber(value[0]) &&
               wholeNumber(value[1])) {
        r.first = *wholeNumber(value[0]);
        r.last = *wholeNumber(value[1]);
    } else {
        cx.problems.add(where +
                        ": \"show\" takes a frame, [first, last] or a list of those, found " +
                        kindOf(value));
        return std::nullopt;
    }
    // The first frame is checked alone so that the next message can use it as a valid lower bound:
    // in a symbol of 10 frames, [4, 12] is reported as 4..12 not being within 4..10.
    if (r.first < 1 || r.first > cx.frames) {
        cx.problems.add(where + ": \"show\" " + frameFault(r.first, cx.frames));
        return std::nullopt;
    }
    if (r.last < r.first || r.last > cx.frames) {
        cx.problems.add(where + ": \"show\" range " + std::to_string(r.first) + ".." +
                        std::to_string(r.last) + " is not within " + std::to_string(r.first) +
                        ".." + std::to_string(cx.frames));
        return std::nullopt;
    }
    return r;
}

std::vector<FrameRange> readShow(const nlohmann::json& value, const std::string& where,
                                 Context& cx) {
    std::vector<FrameRange> ranges;
    // A pair and a list are both arrays, so the first element decides: [3, 8] is one range, [[1,
    // 2], [5, 6]] is a list of two. The test for empty must precede value[0], and an empty array
    // goes on to readRange, which reports it.
    const bool list = value.is_array() && !value.empty() && !wholeNumber(value[0]);
    if (list) {
        for (const auto& item : value) {
            if (auto r = readRange(item, where, cx)) ranges.push_back(*r);
        }
    } else if (auto r = readRange(value, where, cx)) {
        ranges.push_back(*r);
    }
    return ranges;
}

// Collects the layer's own paint and the specs of its primitives, then joins the two in
// finishPrimitives. Faults along the way do not end the reading; readLayer throws the layer away
// afterwards if there were any.
void readShapeLayer(const Fields& f, const nlohmann::json& shape, Layer& layer, Context& cx) {
    PaintDefaults paint;
    if (const auto* v = f.find("fill")) {
        if (auto p = readPaint(*v, "fill", f.where(), cx.problems, cx.palette)) paint.fill = *p;
    }
    if (const auto* v = f.find("stroke")) {
        if (auto p = readPaint(*v, "stroke", f.where(), cx.problems, cx.palette)) {
            paint.stroke = *p;
        }
    }
    if (auto w = f.number("width")) {
        if (*w <= 0) f.fault("\"width\" (the stroke width) must be above 0");
        paint.width = w;
    }

    std::vector<PrimitiveSpec> specs;
    // Copies the specs of a named shape into this layer's list. The shared shape is left
    // untouched, so several layers can use it, each with its own fill, stroke and width.
    auto useNamed = [&](const std::string& name) {
        auto it = cx.shapes.find(name);
        if (it == cx.shapes.end()) {
            f.fault("unknown shape \"" + excerpt(name) + "\"");
            return;
        }
        specs.insert(specs.end(), it->second.begin(), it->second.end());
    };
    if (shape.is_string()) {
        useNamed(shape.get<std::string>());
    } else if (shape.is_array()) {
        int index = 0;
        for (const auto& item : shape) {
            // Counts from 1 and includes entries that are names, so "primitive 3" in a message is
            // the third entry of the list as written.
            ++index;
            if (item.is_string()) {
                useNamed(item.get<std::string>());
            } else {
                auto more = readPrimitives(item, f.where() + ", primitive " + std::to_string(index),
                                           cx.problems, cx.palette, 1);
                specs.insert(specs.end(), more.begin(), more.end());
            }
        }
    } else if (shape.is_object()) {
        specs = readPrimitives(shape, f.where(), cx.problems, cx.palette);
    } else {
        f.fault("\"shape\" must be a shape name, a primitive or a list of them, found " +
                kindOf(shape));
    }
    // Speaks up only when nothing else has been reported for the layer. An empty list gets this
    // message, while an unknown shape name, which also leaves no specs, keeps just its own.
    if (specs.empty() && !cx.failed()) f.fault("the shape has no primitives");
    layer.primitives = std::make_shared<const std::vector<pf::Primitive>>(
        finishPrimitives(specs, paint, f.where(), cx.problems));
}

// Turns [x, y, width, height] into a single rectangle and marks the layer as a collision box. The
// layer is left unchanged when the values are refused.
bool readBox(const Fields& f, const nlohmann::json& box, Layer& layer) {
    // The array and its size are tested before the elements, and every element is known to be a
    // number before get<double>() below, which throws on other types.
    const bool ok =
        box.is_array() && box.size() == 4 &&
        std::all_of(box.begin(), box.end(), [](const auto& v) { return v.is_number(); });
    if (!ok) {
        f.fault("\"box\" must be [x, y, width, height], found " + kindOf(box));
        return false;
    }
    pf::Primitive p;
    p.kind = pf::Primitive::Kind::rect;
    p.x = box[0].get<double>();
    p.y = box[1].get<double>();
    p.w = box[2].get<double>();
    p.h = box[3].get<double>();
    if (p.w <= 0 || p.h <= 0) {
        f.fault("\"box\" needs a width and a height above 0");
        return false;
    }
    p.fill = kBoxColor;
    layer.primitives = std::make_shared<const std::vector<pf::Primitive>>(1, p);
    layer.box = true;
    return true;
}

// Gives one text for a plain string, or one per frame for a list. The list may be shorter than the
// timeline: with 3 texts in a symbol of 5 frames, frames 4 and 5 get none. An empty result means
// that a fault was reported.
std::vector<std::string> readTexts(const Fields& f, const nlohmann::json& text, Context& cx) {
    std::vector<std::string> texts;
    if (text.is_string()) return {text.get<std::string>()};
    if (text.is_array() && !text.empty()) {
        for (const auto& t : text) {
            if (!t.is_string()) {
                f.fault("\"text\" must hold only strings, found " + kindOf(t));
                return {};
            }
            texts.push_back(t.get<std::string>());
        }
        if (static_cast<int>(texts.size()) > cx.frames) {
            f.fault("\"text\" gives " + std::to_string(texts.size()) +
                    " texts (one per frame) but the symbol has " + std::to_string(cx.frames) +
                    " frames");
            return {};
        }
        return texts;
    }
    f.fault("\"text\" must be a string or a list of strings (one per frame), found " +
            kindOf(text));
    return {};
}

// Fields that are not written keep the defaults of TextStyle, since each member is assigned only
// when its value was read.
void readTextStyle(const Fields& f, TextStyle& style, Context& cx) {
    if (auto s = f.number("size")) {
        if (*s <= 0) f.fault("\"size\" must be above 0");
        style.size = *s;
    }
    if (auto b = f.boolean("bold")) style.bold = *b;
    if (const auto* c = f.find("color")) {
        if (auto p = readPaint(*c, "color", f.where(), cx.problems, cx.palette)) {
            // readPaint also accepts paints that are not a colour, as a fill may use them, so the
            // state has to be checked before the colour is taken.
            if (p->state == Paint::State::color) {
                style.color = p->color;
            } else {
                f.fault("a text needs a colour, not \"none\"");
            }
        }
    }
    if (auto a = f.string("align")) {
        if (*a == "left") {
            style.align = pf::TextField::Align::left;
        } else if (*a == "center") {
            style.align = pf::TextField::Align::center;
        } else if (*a == "right") {
            style.align = pf::TextField::Align::right;
        } else {
            f.fault("unknown \"align\" \"" + *a + "\" (left, center or right)");
        }
    }
}

// One layer; a text layer with a text per frame becomes one child per frame.
std::vector<Layer> readLayer(const nlohmann::json& value, const std::string& where, Context& cx) {
    Fields f(value, where, cx.problems,
             {"name",  "symbol", "shape",  "box",    "text",     "fill",  "stroke",
              "width", "size",   "bold",   "color",  "align",    "show",  "x",
              "y",     "scale",  "scaleX", "scaleY", "rotation", "alpha", "keys"});
    if (!f.isObject()) return {};

    const char* kinds[] = {"symbol", "shape", "box", "text"};
    int count = 0;
    // Counts the kinds by presence alone. The rest of the function assumes exactly one, so zero or
    // two end the layer here.
    for (const char* k : kinds) count += f.has(k) ? 1 : 0;
    if (count != 1) {
        f.fault(count == 0 ? "a layer needs one of \"symbol\", \"shape\", \"box\" or \"text\""
                           : "a layer may have only one of \"symbol\", \"shape\", \"box\" or "
                             "\"text\"");
        return {};
    }
    const bool isShape = f.has("shape");
    const bool isText = f.has("text");
    // A property that does not fit the layer's kind is reported instead of ignored, so a misplaced
    // "fill" on a text does not go unnoticed.
    for (const char* k : {"fill", "stroke", "width"}) {
        if (f.has(k) && !isShape) f.fault("\"" + std::string(k) + "\" belongs to shape layers");
    }
    for (const char* k : {"size", "bold", "color", "align"}) {
        if (f.has(k) && !isText) f.fault("\"" + std::string(k) + "\" belongs to text layers");
    }

    Layer layer;
    layer.where = where;
    if (auto name = f.string("name")) {
        if (name->empty()) f.fault("\"name\" is empty");
        layer.name = *name;
    }
    std::vector<std::string> texts;
    if (auto symbol = f.string("symbol")) {
        layer.kind = Layer::Kind::instance;
        layer.symbol = *symbol;
        if (symbol->empty()) f.fault("\"symbol\" is empty");
    } else if (isShape) {
        layer.kind = Layer::Kind::shape;
        readShapeLayer(f, *f.find("shape"), layer, cx);
    } else if (const auto* box = f.find("box")) {
        layer.kind = Layer::Kind::shape;
        readBox(f, *box, layer);
    } else if (isText) {
        layer.kind = Layer::Kind::text;
        texts = readTexts(f, *f.find("text"), cx);
        readTextStyle(f, layer.style, cx);
        // Every child made from the list would carry the same name, and readSymbol refuses two
        // children with one name.
        if (texts.size() > 1 && !layer.name.empty()) {
            f.fault(
                "a text with one text per frame cannot be named (it becomes one child per "
                "frame)");
        }
    }

    // The layer's own pose fields are applied like a key on top of a default pose; the result is
    // the pose that the keys start from.
    Keyframe base;
    readPoseFields(f, base);
    const pf::ChildPose pose = applyKey({}, base);
    std::vector<Keyframe> keys;
    if (const auto* k = f.find("keys")) keys = readKeys(*k, where, cx);
    std::vector<FrameRange> shown;
    if (const auto* s = f.find("show")) {
        shown = readShow(*s, where, cx);
        // Each refused entry has already been reported. An empty list is also what a layer without
        // "show" has, so one left over from bad input must not go further.
        if (shown.empty()) return {};
    }
    // Nothing faulty may reach poseTrack: keys are in range and unique and ranges are valid from
    // here on.
    if (cx.failed()) return {};

    layer.poses = poseTrack(pose, keys, shown, cx.frames);
    // A layer that is not text, or has a single text, stays one child with its poses as they are.
    if (texts.size() <= 1) {
        if (!texts.empty()) layer.text = texts.front();
        return {layer};
    }
    // One child per text, each on its own frame only.
    std::vector<Layer> perFrame;
    for (size_t i = 0; i < texts.size(); ++i) {
        Layer one = layer;
        one.text = texts[i];
        for (size_t fr = 0; fr < one.poses.size(); ++fr) {
            // Text i belongs to frame i + 1, as poses count from 0. The old value is kept in the
            // condition so that "show" still hides: with texts A, B and C and "show" [1, 2], C
            // never appears.
            one.poses[fr].present = one.poses[fr].present && fr == i;
        }
        perFrame.push_back(std::move(one));
    }
    return perFrame;
}

// Reads one symbol, or returns nothing if it caused any fault. Bad actions and layers do not stop
// the reading, but a bad frame count does, because everything after it depends on that number.
std::optional<Symbol> readSymbol(const std::string& name, const nlohmann::json& value,
                                 const std::string& file, const Palette& palette,
                                 const NamedShapes& shapes, Problems& problems) {
    const std::string where = file + ": symbol '" + excerpt(name) + "'";
    // Taken before Fields is built, so faults reported from there on count against this symbol and
    // those of earlier symbols do not.
    const size_t before = problems.size();
    Fields f(value, where, problems, {"frames", "layers", "actions"});
    if (!f.isObject()) return std::nullopt;

    Symbol symbol;
    symbol.name = name;
    symbol.file = file;
    if (name.empty()) f.fault("a symbol needs a name");
    if (auto frames = f.integer("frames")) {
        if (*frames < 1) {
            f.fault("\"frames\" must be at least 1");
            return std::nullopt;
        }
        if (*frames > kMaxFrames) {
            f.fault("\"frames\" must be at most " + std::to_string(kMaxFrames));
            return std::nullopt;
        }
        // Without "frames" the symbol keeps its default of one frame.
        symbol.frames = *frames;
    } else if (f.has("frames")) {
        // A "frames" that is present but gave no whole number ends the symbol, instead of falling
        // back to one frame and raising false range faults in its keys.
        return std::nullopt;
    }
    // The frame count is copied here, so it must be final by now.
    Context cx{palette, shapes, problems, symbol.frames, before};

    if (const auto* actions = f.find("actions")) {
        if (!actions->is_object()) {
            f.fault("\"actions\" must be an object of frame number -> action, found " +
                    kindOf(*actions));
        } else {
            for (const auto& item : actions->items()) {
                const std::string at = where + ", action \"" + excerpt(item.key()) + "\"";
                auto frame = frameNumberOf(item.key());
                if (!frame) {
                    problems.add(at + ": an action must be named by its frame number");
                } else if (*frame < 1 || *frame > symbol.frames) {
                    // The range is checked before the action's name, so an action outside the
                    // timeline gets one message whatever its value is. A value that is not a
                    // string equals none of the names below and ends as an unknown action.
                    problems.add(at + ": " + frameFault(*frame, symbol.frames));
                } else if (item.value() == "stop") {
                    symbol.actions[*frame] = FrameAction::stop;
                } else if (item.value() == "play") {
                    symbol.actions[*frame] = FrameAction::play;
                } else if (item.value() == "loop") {
                    symbol.actions[*frame] = FrameAction::loop;
                } else {
                    problems.add(at + ": unknown action " + kindOf(item.value()) +
                                 " (stop, play or loop)");
                }
            }
        }
    }

    if (const auto* layers = f.find("layers")) {
        if (!layers->is_array()) {
            f.fault("\"layers\" must be an array, found " + kindOf(*layers));
        } else {
            int index = 0;
            for (const auto& item : *layers) {
                ++index;
                std::string at = where + ", layer " + std::to_string(index);
                // The name is taken straight from the JSON so that even the first message about
                // the layer can show it. The type is tested first because get<std::string>()
                // throws on anything else; readLayer reads the name again for real.
                if (item.is_object() && item.contains("name") && item["name"].is_string()) {
                    at += " '" + excerpt(item["name"].get<std::string>()) + "'";
                }
                // Moves the mark forward so that a fault in one layer does not make the following
                // layers give up early.
                cx.faultsBefore = problems.size();
                // One entry can yield several layers, or none after a fault. Appending them in
                // order keeps the list back to front.
                for (auto& layer : readLayer(item, at, cx))
                    symbol.layers.push_back(std::move(layer));
            }
        }
    }

    // Names must be unique within the symbol; unnamed children are left out of the check and may
    // be many.
    std::set<std::string> names;
    for (const auto& layer : symbol.layers) {
        if (layer.name.empty()) continue;
        if (!names.insert(layer.name).second) {
            f.fault("two children are named '" + excerpt(layer.name) + "'");
        }
    }
    // Compares with the mark of the whole symbol, not the one moved for each layer. A dropped
    // layer therefore drops the symbol too, and no symbol is returned with a layer missing.
    if (problems.size() != before) return std::nullopt;
    return symbol;
}

}  // namespace

// The result may hold only some of the symbols, so the caller has to look at problems to know
// whether all were read. They come in order of name, as the JSON object keeps its members sorted,
// not in the order written.
std::vector<Symbol> readSymbols(const nlohmann::json& symbols, const std::string& file,
                                const Palette& palette, const NamedShapes& shapes,
                                Problems& problems) {
    std::vector<Symbol> out;
    if (!symbols.is_object()) {
        problems.add(file + ": \"symbols\" must be an object of name -> symbol, found " +
                     kindOf(symbols));
        return out;
    }
    for (const auto& item : symbols.items()) {
        if (auto s = readSymbol(item.key(), item.value(), file, palette, shapes, problems)) {
            out.push_back(std::move(*s));
        }
    }
    return out;
}

}  // namespace pf::art
