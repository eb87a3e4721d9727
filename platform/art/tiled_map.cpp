/*
 * Reads a Tiled map from JSON, keeps its object layers, and places their objects as clips in a
 * container. Loading needs no library: it checks only what the file itself can show, and whether
 * symbols and frames exist is tested later by check() or populate(). load() and check() gather
 * their findings in a Problems list and throw them together, while populate() throws at the first
 * object that does not fit. Readers inside load() go on after a fault with stand-by values such as
 * 0, which is sound only because the map is never returned once a problem was added.
 */
#include "platform/art/tiled_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/art/json_fields.h"
#include "platform/clip.h"
#include "platform/one_line.h"

namespace pf::art {
namespace {

using nlohmann::json;

// The farthest a placement may lie from the world's origin, and the largest scale: far beyond
// any level, and small enough that every box, span and index built on them stays finite.
constexpr double kFarthest = 1e6;
constexpr double kLargestScale = 1e3;

// Six significant digits, enough for a message: 1000 stays 1000 and the limit of a million prints
// as 1e+06.
std::string shortNumber(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", n);
    return text;
}

// Names an object the same way in faults from loading, checking and placing. The name is added
// only when there is one, so the id has to be enough to find the object.
std::string objectWhere(const std::string& file, const std::string& layer, int id,
                        const std::string& name) {
    std::string out = file + ": layer '" + excerpt(layer) + "', object " + std::to_string(id);
    if (!name.empty()) out += " '" + excerpt(name) + "'";
    return out;
}

// Null means that the key is missing; a key written with a JSON null still gives a pointer. The
// pointer leads into the object, so it is good only while that object lives unchanged.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Tiled writes many fields and more with each version; only those read here are checked.
struct Reader {
    const std::string where;
    Problems& problems;

    void fault(const std::string& what) const { problems.add(where + ": " + what); }

    // A missing key is a fault only when required, a wrong type always is. Both give an empty
    // result, so a caller cannot tell them apart by it and relies on the fault having been added.
    std::optional<double> number(const json& o, const char* key, bool required) const {
        const json* v = member(o, key);
        if (!v) {
            if (required) fault("has no \"" + std::string(key) + "\"");
            return std::nullopt;
        }
        if (!v->is_number()) {
            fault("\"" + std::string(key) + "\" must be a number, found " + kindOf(*v));
            return std::nullopt;
        }
        return v->get<double>();
    }
    // A number that places something in the world.
    std::optional<double> placement(const json& o, const char* key, bool required) const {
        auto n = number(o, key, required);
        // Written as "not within" so that a NaN is refused too, since every ordered comparison
        // with it is false.
        if (n && !(std::abs(*n) <= kFarthest)) {
            fault("\"" + std::string(key) + "\" " + shortNumber(*n) + " lies beyond " +
                  shortNumber(kFarthest) + " either way");
            return std::nullopt;
        }
        return n;
    }
    std::optional<std::string> string(const json& o, const char* key) const {
        const json* v = member(o, key);
        if (!v) return std::nullopt;
        if (!v->is_string()) {
            fault("\"" + std::string(key) + "\" must be a string, found " + kindOf(*v));
            return std::nullopt;
        }
        return v->get<std::string>();
    }
};

// One of the placement properties in another case: a slip, not a setting of the class.
bool misspelt(const std::string& key) {
    for (const char* known : {"frame", "scaleX", "scaleY", "play"}) {
        const std::string k = known;
        // The sizes must be equal first, because std::equal reads as many characters from key as k
        // has. The casts are needed because tolower is undefined for a negative char, which a
        // non-ASCII letter can be.
        if (k.size() == key.size() &&
            std::equal(k.begin(), k.end(), key.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return true;
        }
    }
    return false;
}

// Sorts custom properties into the placement fields and the free ones: "frame", "scaleX", "scaleY"
// and "play" set members of the object, other names go to texts or numbers by the type of their
// value. A bad property is reported and the rest are still read.
void readProperties(const json& list, MapObject& object, const Reader& r) {
    if (!list.is_array()) {
        r.fault("\"properties\" must be an array, found " + kindOf(list));
        return;
    }
    for (const auto& p : list) {
        // Both stay null when the entry is not an object, so the one test below covers that case
        // as well.
        const json* name = p.is_object() ? member(p, "name") : nullptr;
        const json* value = p.is_object() ? member(p, "value") : nullptr;
        if (!name || !name->is_string() || !value) {
            r.fault("a custom property needs a name and a value");
            continue;
        }
        const std::string key = name->get<std::string>();
        if (key == "frame") {
            auto n = wholeNumber(*value);
            if (!n || *n < 1) {
                r.fault("property \"frame\" must be a frame number from 1, found " +
                        kindOf(*value));
            } else {
                object.frame = *n;
            }
        } else if (key == "scaleX" || key == "scaleY") {
            // The limit is on the absolute value, so negative scales are accepted down to -1000.
            if (!value->is_number()) {
                r.fault("property \"" + key + "\" must be a number, found " + kindOf(*value));
            } else if (!(std::abs(value->get<double>()) <= kLargestScale)) {
                r.fault("property \"" + key + "\" " + shortNumber(value->get<double>()) +
                        " lies beyond " + shortNumber(kLargestScale) + " either way");
            } else {
                (key == "scaleX" ? object.scaleX : object.scaleY) = value->get<double>();
            }
        } else if (key == "play") {
            if (!value->is_boolean()) {
                r.fault("property \"play\" must be true or false, found " + kindOf(*value));
            } else {
                object.play = value->get<bool>();
            }
        } else if (misspelt(key)) {
            r.fault("unknown custom property \"" + key + "\" (frame, scaleX, scaleY or play)");
        } else if (value->is_string()) {
            object.texts[key] = value->get<std::string>();
        } else if (value->is_number()) {
            object.numbers[key] = value->get<double>();
        } else {
            // Reached by free properties that are neither text nor number, a boolean included;
            // only "play" may be one.
            r.fault("property \"" + excerpt(key) + "\" must be text or a number, found " +
                    kindOf(*value));
        }
    }
}

// Reads one object, with dx and dy as the offset of its layer. It goes through all fields even
// after a fault, so that one load reports everything wrong with the object, and returns nothing if
// there was any.
std::optional<MapObject> readObject(const json& o, const std::string& file,
                                    const std::string& layer, double dx, double dy,
                                    Problems& problems) {
    if (!o.is_object()) {
        problems.add(file + ": layer '" + layer + "': an object must be a JSON object");
        return std::nullopt;
    }
    MapObject object;
    // The id and the name are taken quietly first, because the Reader needs them to say where a
    // fault lies. A missing id is reported just below, once that Reader exists.
    if (const json* id = member(o, "id"); id && wholeNumber(*id)) object.id = *wholeNumber(*id);
    if (const json* n = member(o, "name"); n && n->is_string()) object.name = n->get<std::string>();
    const Reader r{objectWhere(file, layer, object.id, object.name), problems};
    const size_t before = problems.size();

    if (const json* id = member(o, "id"); !id || !wholeNumber(*id)) {
        r.fault("has no whole-number \"id\"");
    }
    if (member(o, "gid")) r.fault("is a tile object; place a point or a rectangle instead");
    if (member(o, "template")) r.fault("comes from a template; templates are not read");
    auto type = r.string(o, "type");
    auto cls = r.string(o, "class");
    // "type" wins unless it is missing or empty, then "class" is used: an empty "type" with
    // "class" set to "Tree" places Tree.
    object.symbol = type && !type->empty() ? *type : cls.value_or("");
    if (object.symbol.empty()) r.fault("has no type (the symbol to place)");
    object.x = r.placement(o, "x", true).value_or(0) + dx;
    object.y = r.placement(o, "y", true).value_or(0) + dy;
    // The position and the offset can each be within the limit while their sum is not: x 900000
    // with an offset of 200000 gives 1100000.
    if (!(std::abs(object.x) <= kFarthest && std::abs(object.y) <= kFarthest))
        r.fault("lies beyond " + shortNumber(kFarthest) + " either way with its layer's offset");
    object.rotation = r.number(o, "rotation", false).value_or(0);
    if (const json* v = member(o, "visible")) {
        if (v->is_boolean()) {
            object.visible = v->get<bool>();
        } else {
            r.fault("\"visible\" must be true or false, found " + kindOf(*v));
        }
    }
    if (const json* props = member(o, "properties")) readProperties(*props, object, r);
    if (problems.size() != before) return std::nullopt;
    return object;
}

// Reads one object layer. Faulty objects are left out but the layer is still returned, so the
// caller can go on to check its name against the other layers.
std::optional<MapLayer> readLayer(const json& l, const std::string& file, Problems& problems) {
    MapLayer layer;
    const json* name = member(l, "name");
    // Layers are looked up by name, so one without a name could not be asked for.
    if (!name || !name->is_string() || name->get<std::string>().empty()) {
        problems.add(file + ": an object layer has no name");
        return std::nullopt;
    }
    layer.name = name->get<std::string>();
    const Reader r{file + ": layer '" + excerpt(layer.name) + "'", problems};
    const double dx = r.placement(l, "offsetx", false).value_or(0);
    const double dy = r.placement(l, "offsety", false).value_or(0);
    const json* objects = member(l, "objects");
    if (!objects || !objects->is_array()) {
        r.fault("has no \"objects\" array");
        return std::nullopt;
    }
    std::set<std::string> names;
    for (const auto& o : *objects) {
        auto object = readObject(o, file, layer.name, dx, dy, problems);
        if (!object) continue;
        // Names must be unique within a layer only; the same name in two layers is accepted, and
        // unnamed objects are not compared.
        if (!object->name.empty() && !names.insert(object->name).second) {
            problems.add(objectWhere(file, layer.name, object->id, object->name) +
                         ": another object of the layer has the same name");
        }
        layer.objects.push_back(std::move(*object));
    }
    // Tiled shows a "topdown" layer sorted by y; the game draws it the same way.
    if (r.string(l, "draworder").value_or("topdown") == "topdown") {
        // The stable sort keeps objects of equal y in file order: y values 50, 20, 50 become 20,
        // then the first 50, then the second. A missing "draworder" counts as "topdown", and
        // another value leaves the file order.
        std::stable_sort(layer.objects.begin(), layer.objects.end(),
                         [](const MapObject& a, const MapObject& b) { return a.y < b.y; });
    }
    return layer;
}

// What is wrong with the object as the library sees it, if anything.
std::optional<std::string> faultAgainst(const Library& lib, const MapObject& o) {
    // Existence comes first, because the frame count below is read from that symbol.
    if (!lib.has(o.symbol)) return "unknown symbol '" + excerpt(o.symbol) + "'";
    const int frames = lib.symbol(o.symbol).frames;
    // Only the upper end needs a test, as readProperties has refused frames below 1.
    if (o.frame && *o.frame > frames) {
        return "frame " + std::to_string(*o.frame) + " is beyond the " + std::to_string(frames) +
               " frames of '" + o.symbol + "'";
    }
    return std::nullopt;
}

}  // namespace

// Faults that leave nothing to read, such as a missing file or broken JSON, throw at once; those
// in the content are collected and thrown together at the end.
TiledMap TiledMap::load(const std::filesystem::path& path) {
    const std::string file = path.string();
    // A folder opens as a stream that reads as empty, a device or a pipe may never end.
    std::error_code ec;
    const auto kind = std::filesystem::status(path, ec).type();
    if (kind == std::filesystem::file_type::directory)
        throw ArtError(file + ": is a folder, not a map");
    // A missing path is let through so that the failed open below reports it as unreadable.
    if (kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::not_found)
        throw ArtError(file + ": is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(file + ": cannot be read");
    std::stringstream text;
    // An empty file gives an empty string, which the parser refuses, so it is reported as invalid
    // JSON.
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {  // also a number beyond a double
        std::string what = e.what();
        // The JSON library starts its messages with a tag in square brackets. Skipping the two
        // characters of "] " leaves the readable part; a message without a tag is kept whole.
        auto close = what.find("] ");
        throw ArtError(file + ": not valid JSON: " +
                       (close == std::string::npos ? what : what.substr(close + 2)));
    }
    if (!doc.is_object()) throw ArtError(file + ": a map must be a JSON object");

    Problems problems;
    const Reader r{file, problems};
    TiledMap map;
    map.file_ = path;
    auto orientation = r.string(doc, "orientation");
    if (orientation.value_or("") != "orthogonal") {
        r.fault("\"orientation\" must be \"orthogonal\"");
    }
    const double columns = r.number(doc, "width", true).value_or(0);
    const double rows = r.number(doc, "height", true).value_or(0);
    // The size is the tile count times the tile size: 40 columns of width 32 give 1280. A missing
    // factor counts as 0, but its fault stops the map from being returned.
    map.width_ = columns * r.number(doc, "tilewidth", true).value_or(0);
    map.height_ = rows * r.number(doc, "tileheight", true).value_or(0);

    const json* layers = member(doc, "layers");
    if (!layers || !layers->is_array()) {
        r.fault("has no \"layers\" array");
    } else {
        for (const auto& l : *layers) {
            // Layers of other types are passed over without a fault, a group along with whatever
            // it contains. contains() has to come before l["type"], as reading a missing key of a
            // const JSON value is undefined.
            if (!l.is_object() || !l.contains("type") || l["type"] != "objectgroup") continue;
            auto layer = readLayer(l, file, problems);
            if (!layer) continue;
            // layer() returns the first match, so a second layer of the same name could never be
            // reached.
            if (map.hasLayer(layer->name)) {
                problems.add(file + ": two object layers are named '" + layer->name + "'");
                continue;
            }
            map.layers_.push_back(std::move(*layer));
        }
    }
    problems.throwIfAny();
    return map;
}

bool TiledMap::hasLayer(const std::string& name) const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [&](const MapLayer& l) { return l.name == name; });
}

// The reference points into this map and must not be kept longer than the map. An unknown name
// throws, so a caller unsure of it asks hasLayer() first.
const MapLayer& TiledMap::layer(const std::string& name) const {
    for (const auto& l : layers_) {
        if (l.name == name) return l;
    }
    throw ArtError(file_.string() + ": no object layer named '" + name + "'");
}

// Tests every object of every layer without creating a clip, so all mismatches with the library
// show up in one error.
void TiledMap::check(const Library& lib) const {
    Problems problems;
    for (const auto& l : layers_) {
        for (const auto& o : l.objects) {
            if (auto fault = faultAgainst(lib, o)) {
                problems.add(objectWhere(file_.string(), l.name, o.id, o.name) + ": " + *fault);
            }
        }
    }
    problems.throwIfAny();
}

// Creates one clip per object and adds them in the layer's order. An object that does not fit
// throws midway, and the clips added before it stay in target; calling check() with the same
// library beforehand finds such objects first.
void TiledMap::populate(pf::Container& target, const std::string& layerName,
                        const Library& lib) const {
    const MapLayer& l = layer(layerName);
    for (const auto& o : l.objects) {
        if (auto fault = faultAgainst(lib, o)) {
            throw ArtError(objectWhere(file_.string(), l.name, o.id, o.name) + ": " + *fault);
        }
        auto clip = lib.create(o.symbol);
        if (!o.name.empty()) clip->setName(o.name);
        clip->setPosition(o.x, o.y);
        clip->setRotation(o.rotation);
        clip->setScaleX(o.scaleX);
        clip->setScaleY(o.scaleY);
        clip->setVisible(o.visible);
        if (o.frame) {
            // With a frame, the clip stands on it unless "play" is true: frame 3 alone stops on 3,
            // frame 3 with "play" true runs on from 3.
            if (o.play.value_or(false)) {
                clip->gotoAndPlay(*o.frame);
            } else {
                clip->gotoAndStop(*o.frame);
            }
        } else if (o.play && !*o.play) {
            clip->stop();
        }
        target.addChild(clip);
    }
}

}  // namespace pf::art
