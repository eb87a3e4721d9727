/*
 * Feeds arbitrary bytes to the art library's loader and judges the outcome. artFault writes the
 * file and loads it into a copy of the base; an ArtError goes to faultOfError, which compares that
 * copy with the untouched base, while a load that succeeds sends every symbol through
 * faultOfBuilding. The first fault found ends the check.
 */
#include "fuzz/art_check.h"

#include <algorithm>
#include <exception>

#include "fuzz/file_bytes.h"

namespace robust {
namespace {

// Going to every frame of a long timeline only repeats the first ones.
constexpr int kFramesVisited = 64;

std::string faultOfError(const pf::art::ArtError& error, const pf::art::Library& before,
                         const pf::art::Library& after) {
    const auto& problems = error.problems();
    // The empty list is tested apart, since any_of is false on an empty range.
    if (problems.empty() ||
        std::any_of(problems.begin(), problems.end(), [](const auto& p) { return p.empty(); })) {
        return "an ArtError without a fault in each line: " + std::string(error.what());
    }
    if (after.symbolNames() != before.symbolNames() || after.files() != before.files()) {
        return "a failed load changed the library";
    }
    return {};
}

std::string faultOfBuilding(const pf::art::Library& lib, const std::string& name) {
    const auto& symbol = lib.symbol(name);
    auto clip = lib.create(name);
    if (clip->totalFrames() != symbol.frames) return "'" + name + "' has the wrong frame count";
    if (clip->numChildren() != static_cast<int>(symbol.layers.size())) {
        return "'" + name + "' has the wrong number of children";
    }
    const int last = std::min(symbol.frames, kFramesVisited);
    for (int frame = 1; frame <= last; ++frame) {
        clip->gotoAndStop(frame);
        clip->runPendingScript();
    }
    // With 200 frames the loop above stops at 64, so the last frame is first entered here;
    // advance() then plays on from the end of the timeline.
    clip->gotoAndPlay(symbol.frames);
    clip->runPendingScript();
    clip->advance();
    return {};
}

}  // namespace

pf::art::Library paletteLibrary() {
    pf::art::Library lib;
    lib.loadFile(std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets/art/palette.json");
    return lib;
}

std::string artFault(const std::string& bytes, const std::filesystem::path& folder,
                     const pf::art::Library& base) {
    const auto file = folder / "art.json";
    writeBytes(file, bytes);
    // Loading into a copy lets one base serve many inputs and stay the reference for what a failed
    // load must leave behind.
    pf::art::Library lib = base;
    try {
        lib.loadFile(file);
    } catch (const pf::art::ArtError& error) {
        return faultOfError(error, base, lib);
    } catch (const std::exception& error) {
        return std::string("loading threw something other than an ArtError: ") + error.what();
    }
    for (const auto& name : lib.symbolNames()) {
        try {
            if (auto fault = faultOfBuilding(lib, name); !fault.empty()) return fault;
        } catch (const std::exception& error) {
            return "'" + name + "' loaded but does not build: " + error.what();
        }
    }
    return {};
}

}  // namespace robust
