/*
 * Loads symbols from JSON art files and builds display clips from them. Both loaders parse files
 * into documents and pass the full set to adopt, which checks it as a whole and replaces the held
 * state only when no fault was recorded. Building reads that state: create calls a registered
 * factory or build, and build calls makeChild, which goes back to create for nested symbols. That
 * recursion relies on the reference check in adopt, which refuses symbols that contain themselves.
 */
#include "platform/art/library.h"

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/app.h"
#include "platform/art/json_fields.h"
#include "platform/art/reference_check.h"
#include "platform/art/symbol_reader.h"
#include "platform/one_line.h"
#include "platform/shape.h"
#include "platform/text_field.h"

namespace pf::art {
namespace {

// nlohmann's messages start with an id ("[json.exception.parse_error.101] ") that says
// nothing to someone fixing the file.
std::string plainJsonMessage(const std::string& what) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; text without that
    // prefix is returned unchanged.
    auto close = what.find("] ");
    return what.rfind("[json.exception", 0) == 0 && close != std::string::npos
               ? what.substr(close + 2)
               : what;
}

void place(pf::DisplayObject& child, const pf::ChildPose& pose) {
    child.setX(pose.x);
    child.setY(pose.y);
    child.setScaleX(pose.scaleX);
    child.setScaleY(pose.scaleY);
    child.setRotation(pose.rotation);
    child.setAlpha(pose.alpha);
}

}  // namespace

// Faults are recorded rather than thrown, so loadFolder goes on and can report several bad files
// together.
std::optional<Library::Document> Library::readDocument(const std::filesystem::path& file,
                                                       Problems& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.add(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Comments are allowed: these files are written by hand.
        return Document{file, nlohmann::json::parse(text.str(), nullptr, true, true)};
    } catch (const nlohmann::json::exception& e) {  // also a number beyond a double
        problems.add(file.string() + ": not valid JSON: " + plainJsonMessage(e.what()));
        return std::nullopt;
    }
}

void Library::loadFolder(const std::filesystem::path& folder) {
    Problems problems;
    std::error_code ec;
    // A missing folder is thrown at once, while a folder with no .json files is valid input and
    // leaves the library empty.
    if (!std::filesystem::is_directory(folder, ec)) {
        throw ArtError(folder.string() + ": no such art folder");
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting fixes which of two files defining the same name
    // counts as first and which gets the fault.
    std::sort(paths.begin(), paths.end());
    std::vector<Document> documents;
    for (const auto& p : paths) {
        if (auto doc = readDocument(p, problems)) documents.push_back(std::move(*doc));
    }
    adopt(std::move(documents), problems);
}

void Library::loadFile(const std::filesystem::path& file) {
    Problems problems;
    // Work on a copy, so that a failed load leaves documents_ untouched. The earlier files are
    // checked again with the new one, which may use their colours and shapes but not define a name
    // they already define.
    auto documents = documents_;
    if (auto doc = readDocument(file, problems)) documents.push_back(std::move(*doc));
    adopt(std::move(documents), problems);
}

// Runs in passes over all documents: colours, then named shapes, which need the complete palette,
// then symbols, which need both. Faults pile up in problems through the passes, and the members
// are assigned only after the last check.
void Library::adopt(std::vector<Document> documents, Problems& problems) {
    // Colours and named shapes first: any symbol of any file may use them.
    Palette palette;
    std::map<std::string, std::string> colorFiles;
    NamedShapes shapes;
    std::map<std::string, std::string> shapeFiles;
    for (const auto& doc : documents) {
        const std::string file = doc.path.string();
        Fields top(doc.json, file, problems, {"palette", "shapes", "symbols"});
        if (const auto* colors = top.find("palette")) {
            if (!colors->is_object()) {
                top.fault("\"palette\" must be an object of name -> colour");
            } else {
                for (const auto& item : colors->items()) {
                    const std::string where =
                        file + ": palette colour '" + excerpt(item.key()) + "'";
                    auto color = item.value().is_string()
                                     ? parseHexColor(item.value().get<std::string>())
                                     : std::nullopt;
                    if (!color) {
                        problems.add(where + ": must be \"#rrggbb\" or \"#rrggbbaa\", found " +
                                     kindOf(item.value()));
                    } else if (colorFiles.count(item.key())) {
                        problems.add(where + ": already defined in " + colorFiles[item.key()]);
                    } else {
                        palette.add(item.key(), *color);
                        colorFiles[item.key()] = file;
                    }
                }
            }
        }
    }
    for (const auto& doc : documents) {
        const std::string file = doc.path.string();
        if (!doc.json.is_object() || !doc.json.contains("shapes")) continue;
        const auto& named = doc.json["shapes"];
        if (!named.is_object()) {
            problems.add(file + ": \"shapes\" must be an object of name -> primitives");
            continue;
        }
        for (const auto& item : named.items()) {
            const std::string where = file + ": shape '" + excerpt(item.key()) + "'";
            if (shapeFiles.count(item.key())) {
                problems.add(where + ": already defined in " + shapeFiles[item.key()]);
                continue;
            }
            shapes[item.key()] = readPrimitives(item.value(), where, problems, palette);
            shapeFiles[item.key()] = file;
        }
    }

    std::map<std::string, Symbol> symbols;
    for (const auto& doc : documents) {
        if (!doc.json.is_object() || !doc.json.contains("symbols")) continue;
        for (auto& s :
             readSymbols(doc.json["symbols"], doc.path.string(), palette, shapes, problems)) {
            auto it = symbols.find(s.name);
            if (it != symbols.end()) {
                problems.add(s.file + ": symbol '" + excerpt(s.name) + "': already defined in " +
                             it->second.file);
                continue;
            }
            std::string name = s.name;
            symbols.emplace(std::move(name), std::move(s));
        }
    }
    // Needs the full map, since a symbol may place one from a later file. It runs before the throw
    // so that its faults are listed with the others.
    checkReferences(symbols, problems);
    problems.throwIfAny();
    // Each animated layer gets one shared, read-only track here, which is handed to every clip
    // later built from the symbol.
    for (auto& [name, s] : symbols)
        for (Layer& layer : s.layers)
            if (layer.animated()) layer.track = std::make_shared<const pf::PoseTrack>(layer.poses);
    documents_ = std::move(documents);
    symbols_ = std::move(symbols);
}

// The reference points into symbols_, so it must not be kept across a successful load, which
// replaces the map.
const Symbol& Library::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) {
        throw ArtError("art library: unknown symbol '" + name + "'" +
                       (symbols_.empty() ? " (no art is loaded)" : ""));
    }
    return it->second;
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, s] : symbols_) names.push_back(name);
    return names;
}

std::vector<std::filesystem::path> Library::files() const {
    std::vector<std::filesystem::path> out;
    for (const auto& doc : documents_) out.push_back(doc.path);
    return out;
}

pf::DisplayPtr Library::makeChild(const Layer& layer) const {
    switch (layer.kind) {
        case Layer::Kind::instance:
            return create(layer.symbol);
        case Layer::Kind::shape: {
            auto shape = std::make_shared<pf::Shape>();
            shape->setPrimitives(layer.primitives);
            shape->drawn = !layer.box;
            return shape;
        }
        case Layer::Kind::text: {
            auto text = std::make_shared<pf::TextField>();
            text->text = layer.text;
            text->size = layer.style.size;
            text->bold = layer.style.bold;
            text->color = layer.style.color;
            text->align = layer.style.align;
            return text;
        }
    }
    return nullptr;
}

// The reference s is held while makeChild runs factories for nested symbols, so a factory must not
// load art into this library.
void Library::build(pf::Clip& into, const std::string& name) const {
    const Symbol& s = symbol(name);
    into.setTotalFrames(s.frames);
    for (const auto& layer : s.layers) {
        auto child = makeChild(layer);
        if (!layer.name.empty()) child->setName(layer.name);
        into.addChild(child);
        if (layer.animated()) {
            into.addTrack(child.get(), layer.track);
        } else {
            place(*child, layer.poses.front());
        }
    }
    for (const auto& [frame, action] : s.actions) {
        // The scripts hold a plain pointer to the clip, so it must stay at this address for as
        // long as they can run.
        pf::Clip* clip = &into;
        switch (action) {
            case FrameAction::stop:
                into.addFrameScript(frame, [clip] { clip->stop(); });
                break;
            case FrameAction::play:
                into.addFrameScript(frame, [clip] { clip->play(); });
                break;
            case FrameAction::loop:
                into.addFrameScript(frame, [clip] {
                    // A clip that is not playing when this frame's script runs stays where it is
                    // instead of being sent back to frame 1.
                    if (clip->isPlaying()) clip->gotoAndPlay(1);
                });
                break;
        }
    }
}

pf::ClipPtr Library::create(const std::string& name) const {
    symbol(name);  // an unknown symbol fails here, registered class or not
    auto cls = classes_.find(name);
    if (cls != classes_.end()) {
        // A factory must not call create for its own symbol, as that would arrive here again
        // without end; its class calls build instead.
        auto clip = cls->second();
        if (!clip)
            throw ArtError("art library: the class registered for '" + name + "' made no clip");
        return clip;
    }
    auto clip = std::make_shared<pf::Clip>();
    build(*clip, name);
    return clip;
}

// A second registration for a symbol replaces the first, and the symbol need not be loaded yet,
// since the name is checked in create.
void Library::registerClass(const std::string& symbol, ClipFactory factory) {
    classes_[symbol] = std::move(factory);
}

void Library::unregisterClass(const std::string& symbol) {
    classes_.erase(symbol);
}

namespace {

// Tools and tests with no app read the art linked beside the platform library in the build
// tree (its game folder), so that no build path is compiled into the library.
std::filesystem::path besideThisLibrary() {
    // The function's own address makes dladdr name the module holding this code, so a library at
    // game/libx.so gives game/assets. When the lookup fails, the relative path "assets" is used.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&besideThisLibrary), &info) == 0 || !info.dli_fname)
        return "assets";
    return std::filesystem::path(info.dli_fname).parent_path() / "assets";
}

}  // namespace

Library& library() {
    static Library instance;
    static bool loaded = false;
    if (!loaded) {
        // The folder is chosen on the first successful call and not revisited, so an app whose
        // assets should be used must exist by then.
        const auto folder =
            pf::App::exists() ? pf::App::get().assetDir() / "art" : besideThisLibrary() / "art";
        instance.loadFolder(folder);
        // Set only after loadFolder returns: if it throws, the next call tries again.
        loaded = true;
    }
    return instance;
}

}  // namespace pf::art
