/*
 * Checks the Tiled map loader against arbitrary bytes, in stages that each build on the one
 * before. mapFault writes and loads the file; a refusal ends the check there, provided the error
 * names the file. A loaded map is compared with the same bytes parsed afresh as JSON, then put
 * through check and populate, whose verdicts must agree. Each stage returns its first fault as
 * text, and an empty string lets the next one run.
 */
#include "fuzz/map_check.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "platform/art/tiled_map.h"
#include "platform/clip.h"

namespace robust {
namespace {

using nlohmann::json;
using pf::art::TiledMap;

// Name and place: what a level finds its objects by. Ids are Tiled's own bookkeeping.
using Placed = std::tuple<std::string, double, double>;

// A missing key and a value that is not a number both give the fallback.
double numberOr(const json& object, const char* key, double fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

// The objects each object layer of the file lists, read straight from its JSON.
std::string faultOfListing(const json& doc, const TiledMap& map) {
    size_t layers = 0;
    for (const auto& l : doc["layers"]) {
        // Reading the type as JSON lets a missing or non-text one simply compare unequal; a text
        // default would make value() throw on a number.
        if (!l.is_object() || l.value("type", json()) != "objectgroup") continue;
        ++layers;
        const std::string name = l["name"].get<std::string>();
        if (!map.hasLayer(name)) return "object layer '" + name + "' is missing";
        std::vector<Placed> listed;
        // Loaded positions must include the layer's offset: an object at x 40 in a layer with
        // offsetx 100 is expected at 140.
        const double dx = numberOr(l, "offsetx", 0), dy = numberOr(l, "offsety", 0);
        for (const auto& o : l["objects"]) {
            auto named = o.find("name");
            listed.emplace_back(
                named != o.end() && named->is_string() ? named->get<std::string>() : "",
                o["x"].get<double>() + dx, o["y"].get<double>() + dy);
        }
        std::vector<Placed> loaded;
        for (const auto& o : map.layer(name).objects) loaded.emplace_back(o.name, o.x, o.y);
        // Sorting leaves order out of this comparison, but duplicates still count, as both lists
        // keep each of them.
        std::sort(listed.begin(), listed.end());
        std::sort(loaded.begin(), loaded.end());
        if (listed != loaded) return "layer '" + name + "' does not hold the objects it lists";
    }
    // The loop only looks from the file to the map; the count catches a layer that is in the map
    // alone.
    if (map.layers().size() != layers) return "the map has layers its file does not list";
    return {};
}

std::string faultOfPopulating(const TiledMap& map, const pf::art::MapLayer& layer,
                              const pf::art::Library& lib) {
    // The container is fresh for each layer, so child i can be matched with object i below.
    pf::Container target;
    map.populate(target, layer.name, lib);
    if (target.numChildren() != static_cast<int>(layer.objects.size())) {
        return "layer '" + layer.name + "' populated " + std::to_string(target.numChildren()) +
               " of its " + std::to_string(layer.objects.size()) + " objects";
    }
    for (size_t i = 0; i < layer.objects.size(); ++i) {
        const auto& object = layer.objects[i];
        const auto* child = target.getChildAt(static_cast<int>(i));
        // An unnamed object makes no demand on its child's name.
        const bool named = object.name.empty() || child->name() == object.name;
        if (!named || child->x() != object.x || child->y() != object.y) {
            return "layer '" + layer.name + "' object " + std::to_string(object.id) +
                   " is not where, or what, the map says";
        }
    }
    return {};
}

// Populates the layers whatever check said, then compares the verdicts. After a pass no layer may
// throw an ArtError; after a failure at least one must, so with three layers and one bad object a
// single throw is enough.
std::string faultOfUse(const TiledMap& map, const pf::art::Library& lib, const std::string& file) {
    bool passes = true;
    try {
        map.check(lib);
    } catch (const pf::art::ArtError&) {
        passes = false;
    }
    bool thrown = false;
    for (const auto& layer : map.layers()) {
        try {
            if (auto fault = faultOfPopulating(map, layer, lib); !fault.empty()) return fault;
        } catch (const pf::art::ArtError& error) {
            if (passes)
                return "a map that passes its check fails to populate: " +
                       std::string(error.what());
            if (std::string(error.what()).find(file) == std::string::npos) {
                return "a populate error does not name the file: " + std::string(error.what());
            }
            // The loop goes on after a throw, so the layers that follow are still examined.
            thrown = true;
        }
    }
    if (!passes && !thrown) return "a map that fails its check populates all the same";
    return {};
}

}  // namespace

pf::art::Library mapFixtureLibrary() {
    pf::art::Library lib;
    lib.loadFile(std::filesystem::path(COMMANDO_SOURCE_DIR) / "tests/art/fixtures/library.json");
    return lib;
}

std::string mapFault(const std::string& bytes, const std::filesystem::path& folder,
                     const pf::art::Library& lib) {
    const auto file = folder / "map.tmj";
    writeBytes(file, bytes);
    std::optional<TiledMap> map;
    try {
        map = TiledMap::load(file);
    } catch (const pf::art::ArtError& error) {
        if (std::string(error.what()).find(file.string()) == std::string::npos) {
            return "a load error does not name the file: " + std::string(error.what());
        }
        // Refusing the bytes is a valid outcome, so there is nothing more to check.
        return {};
    } catch (const std::exception& error) {
        return std::string("loading threw something other than an ArtError: ") + error.what();
    }
    try {
        // parse throws on text that is not JSON, so a map loaded from such bytes is reported by
        // the handler below.
        if (auto fault = faultOfListing(json::parse(bytes), *map); !fault.empty()) return fault;
        return faultOfUse(*map, lib, file.string());
    } catch (const std::exception& error) {
        return std::string("a loaded map threw something other than an ArtError: ") + error.what();
    }
}

}  // namespace robust
