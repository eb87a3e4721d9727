// The art library: symbols read from JSON files (assets/art/FORMAT.md) and the clip classes
// that code registers for some of them. Every fault of the files is found when they are
// loaded; building a clip later cannot fail, except for a symbol the art does not have.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/art_error.h"
#include "platform/art/symbol.h"
#include "platform/clip.h"

namespace pf::art {

using ClipFactory = std::function<pf::ClipPtr()>;

class Library {
  public:
    // Replaces what is loaded with every *.json file of the folder. On any fault nothing
    // changes and an ArtError lists every fault found.
    void loadFolder(const std::filesystem::path& folder);
    // Adds one file to what is loaded, checked together with it.
    void loadFile(const std::filesystem::path& file);

    bool has(const std::string& symbol) const { return symbols_.count(symbol) != 0; }
    // Throws ArtError for a symbol the art does not have.
    const Symbol& symbol(const std::string& name) const;
    std::vector<std::string> symbolNames() const;
    std::vector<std::filesystem::path> files() const;

    // Fills an empty clip with the symbol's frames, children, poses and frame actions. A clip
    // class calls this in its constructor, then binds its named children. Throws ArtError
    // only for a symbol the art does not have.
    void build(pf::Clip& into, const std::string& symbol) const;
    // A clip of the class registered for the symbol, else a plain clip built from it. Nested
    // instances are made the same way, so a registered nested symbol gets its class.
    pf::ClipPtr create(const std::string& symbol) const;

    // The factory makes the class, which builds itself from the symbol. Code in a module
    // that can be unloaded unregisters its classes before it goes.
    void registerClass(const std::string& symbol, ClipFactory factory);
    void unregisterClass(const std::string& symbol);
    bool hasClass(const std::string& symbol) const { return classes_.count(symbol) != 0; }

  private:
    struct Document {
        std::filesystem::path path;
        nlohmann::json json;
    };
    // Reads a file's JSON; a fault is recorded and nothing returned.
    static std::optional<Document> readDocument(const std::filesystem::path& file,
                                                Problems& problems);
    // Checks the documents as one library and, only if all is well, takes them.
    void adopt(std::vector<Document> documents, Problems& problems);
    pf::DisplayPtr makeChild(const Layer& layer) const;

    std::vector<Document> documents_;
    std::map<std::string, Symbol> symbols_;
    std::map<std::string, ClipFactory> classes_;
};

// The game's library, loaded from the asset folder's art/ on first use (throws ArtError
// then if the art is damaged).
Library& library();

}  // namespace pf::art
