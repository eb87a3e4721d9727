// A level map saved by the Tiled editor (.tmj, its JSON map format). Its object layers place
// symbol instances: an object's type (or class) names the symbol, its name is the instance
// name and its x, y is the instance's origin. See assets/art/FORMAT.md.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/art_error.h"
#include "platform/art/library.h"
#include "platform/container.h"

namespace pf::art {

struct MapObject {
    int id = 0;
    std::string symbol;
    std::string name;
    double x = 0, y = 0, rotation = 0;
    bool visible = true;
    double scaleX = 1, scaleY = 1;
    std::optional<int> frame;  // start frame, shown stopped unless `play` is true
    std::optional<bool> play;  // false: stopped where it starts
    // Every other custom property: settings for the class bound to the symbol.
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;
};

struct MapLayer {
    std::string name;
    std::vector<MapObject> objects;  // in drawing order, back to front
};

class TiledMap {
  public:
    // Throws ArtError naming the file and every fault found.
    static TiledMap load(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    // Map size in stage units (tiles times tile size).
    double width() const { return width_; }
    double height() const { return height_; }

    const std::vector<MapLayer>& layers() const { return layers_; }
    bool hasLayer(const std::string& name) const;
    // Throws ArtError when the map has no such object layer.
    const MapLayer& layer(const std::string& name) const;

    // Every object names a symbol of the library and a frame that symbol has.
    void check(const Library& lib) const;
    // Creates the layer's instances with lib.create() and adds them to target in order.
    void populate(pf::Container& target, const std::string& layerName, const Library& lib) const;
    void populate(pf::Container& target, const std::string& layerName) const {
        populate(target, layerName, library());
    }

  private:
    std::filesystem::path file_;
    double width_ = 0, height_ = 0;
    std::vector<MapLayer> layers_;
};

}  // namespace pf::art
