// Every art file and map the game ships loads, and the art keeps the promises the game's
// code relies on: named children, frame counts, stop frames and figure boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/art/library.h"
#include "platform/art/tiled_map.h"
#include "platform/shape.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets";

const pf::art::Library& shippedLibrary() {
    static pf::art::Library lib = [] {
        pf::art::Library l;
        l.loadFolder(kAssets / "art");
        return l;
    }();
    return lib;
}

struct Contract {
    const char* symbol;
    bool figure = false;  // carries the body box, feet box and legs of the figure physics
    std::vector<const char*> children = {};  // named children, "a/b" for a child of a child
    int minFrames = 1;
    std::optional<int> stopOn = {};  // must stop there, and that is the last frame
    const char* contains = nullptr;  // a symbol that must be nested somewhere inside
};

const Contract kContracts[] = {
    {.symbol = "commandoMc", .figure = true, .children = {"kol"}, .contains = "orvel_into_15"},
    {.symbol = "terrorMc", .figure = true},
    {.symbol = "terrorSabMc", .figure = true},
    {.symbol = "kelAdamMc", .figure = true, .contains = "kelAdamInto_68"},
    {.symbol = "jetMc", .figure = true, .children = {"health", "jetFlame"}},
    {.symbol = "miniMc", .figure = true, .children = {"health"}},
    {.symbol = "sniperciMc", .figure = true, .children = {"health", "point"}},
    {.symbol = "chainSawMc", .figure = true, .children = {"health", "saw"}},
    {.symbol = "deccalMc", .figure = true, .children = {"health", "balta"}},
    {.symbol = "kilicliMc", .figure = true, .children = {"kilic"}},
    {.symbol = "kilicliSabMc", .figure = true, .children = {"kilic"}},
    {.symbol = "flameBubaMc", .figure = true, .children = {"health", "point"}},
    {.symbol = "bombaliMc", .figure = true, .children = {"hitRec"}},
    {.symbol = "dreskaMc", .figure = true},
    {.symbol = "bomberTerrorMc", .figure = true},
    {.symbol = "tankMc", .figure = true, .children = {"health"}},
    {.symbol = "heliMc", .children = {"heliInto", "heliInto/props", "heliInto/health"}},
    {.symbol = "saw_42", .children = {"sawInto"}, .minFrames = 2},
    {.symbol = "balta_47", .minFrames = 40},
    {.symbol = "kilic_71", .minFrames = 46},
    {.symbol = "rifleMc", .minFrames = 25},
    {.symbol = "minigunMc", .minFrames = 10},
    {.symbol = "kapiTerrorMc", .minFrames = 2},
    {.symbol = "boomMc", .minFrames = 30, .stopOn = 30},
    {.symbol = "kanEffectMc", .minFrames = 14, .stopOn = 14},
    {.symbol = "kemikEffectMc", .children = {"kafa"}},
    {.symbol = "bloodMc", .children = {"into"}},
    {.symbol = "cardMc", .children = {"cardInto"}},
    {.symbol = "orvel_into_15", .minFrames = 2},
    {.symbol = "yukleniyor", .minFrames = 8},
    {.symbol = "youWinMc",
     .children = {"youWinInside", "youWinInside/playAgain", "youWinInside/nextLevel"}},
    {.symbol = "youLoseMc",
     .children = {"youLoseInside", "youLoseInside/tryAgain", "youLoseInside/quitGame"}},
};

pf::DisplayObject* childAt(pf::DisplayObject* from, const std::string& path) {
    std::stringstream parts(path);
    std::string part;
    while (from && std::getline(parts, part, '/')) {
        auto* c = dynamic_cast<pf::Container*>(from);
        from = c ? c->getChildByName(part) : nullptr;
    }
    return from;
}

bool nests(const pf::art::Library& lib, const std::string& symbol, const std::string& inner) {
    for (const auto& layer : lib.symbol(symbol).layers) {
        if (layer.kind != pf::art::Layer::Kind::instance) continue;
        if (layer.symbol == inner || nests(lib, layer.symbol, inner)) return true;
    }
    return false;
}

TEST(ShippedArt, EveryFileLoadsAndEverySymbolBuilds) {
    const auto& lib = shippedLibrary();
    EXPECT_FALSE(lib.files().empty());
    for (const auto& name : lib.symbolNames()) {
        SCOPED_TRACE(name);
        auto clip = lib.create(name);
        EXPECT_EQ(clip->totalFrames(), lib.symbol(name).frames);
    }
}

TEST(ShippedArt, GameLibraryLoadsTheAssetFolderOnFirstUse) {
    const auto& game = pf::art::library();
    EXPECT_EQ(game.symbolNames(), shippedLibrary().symbolNames());
    EXPECT_TRUE(game.has("commandoMc"));
}

TEST(ShippedArt, SymbolsKeepWhatTheCodeReliesOn) {
    const auto& lib = shippedLibrary();
    for (const auto& c : kContracts) {
        if (!lib.has(c.symbol)) continue;  // not drawn yet
        SCOPED_TRACE(std::string(lib.symbol(c.symbol).file) + ": " + c.symbol);
        auto clip = lib.create(c.symbol);
        auto children = c.children;
        if (c.figure) children.insert(children.end(), {"ghost", "ghostBottom", "legs"});
        for (const char* path : children) {
            EXPECT_NE(childAt(clip.get(), path), nullptr) << "no child '" << path << "'";
        }
        EXPECT_GE(clip->totalFrames(), c.minFrames);
        if (c.stopOn) {
            EXPECT_EQ(clip->totalFrames(), *c.stopOn);
            const auto& actions = lib.symbol(c.symbol).actions;
            auto it = actions.find(*c.stopOn);
            EXPECT_TRUE(it != actions.end() && it->second == pf::art::FrameAction::stop)
                << "no stop on frame " << *c.stopOn;
        }
        if (c.contains) {
            EXPECT_TRUE(nests(lib, c.symbol, c.contains)) << "no '" << c.contains << "' inside";
        }
    }
}

// The figure physics lands a figure by its feet box and pushes it out of walls by its body
// box; these hold for every symbol that has both.
TEST(ShippedArt, FigureBoxesSuitThePhysics) {
    const auto& lib = shippedLibrary();
    for (const auto& name : lib.symbolNames()) {
        auto clip = lib.create(name);
        auto* feet = clip->getChildByName("ghostBottom");
        auto* body = clip->getChildByName("ghost");
        if (!feet || !body) continue;
        SCOPED_TRACE(name);
        const pf::Rect f = feet->getBounds(clip.get());
        const pf::Rect b = body->getBounds(clip.get());
        // Caught only while the top is more than 50 below the origin, snapped h/2 above it.
        EXPECT_GT(f.height(), 100);
        EXPECT_GT(f.bottom, f.height() / 2) << "the feet box leaves the ground after a landing";
        // Pushed out of a wall, the body box clears it whichever way the figure faces, so a
        // figure walking away is let go; a step into it (the commando's 15) leaves the origin
        // outside the wall, so the wall holds him. A wall's face at x 0 on either side:
        const double fromLeft = -b.width() / 2;              // the wall on his right
        const double fromRight = body->x() + b.width() / 2;  // the wall on his left
        EXPECT_LT(fromLeft + 15, 0);
        EXPECT_GT(fromRight - 15, 0);
        if (name != "tankMc") {  // its box is its hull, drawn off its origin; it never turns
            for (const double facing : {1.0, -1.0}) {
                SCOPED_TRACE(facing);
                const auto reach = [&](double origin) {
                    const double a = origin + facing * b.left, z = origin + facing * b.right;
                    return std::pair{std::min(a, z), std::max(a, z)};
                };
                EXPECT_LE(reach(fromLeft).second, 0);
                EXPECT_GE(reach(fromRight).first, 0);
            }
        }
        EXPECT_FALSE(dynamic_cast<pf::Shape*>(feet) && dynamic_cast<pf::Shape*>(feet)->drawn);
        EXPECT_FALSE(dynamic_cast<pf::Shape*>(body) && dynamic_cast<pf::Shape*>(body)->drawn);
        auto* legs = clip->childAs<pf::Clip>("legs");
        ASSERT_NE(legs, nullptr);
        EXPECT_GE(legs->totalFrames(), 16);
    }
}

TEST(ShippedArt, BoomStopsOnItsLastFrameAndLeavesNothingThere) {
    const auto& lib = shippedLibrary();
    ASSERT_TRUE(lib.has("boomMc")) << "the shipped art draws no explosion";
    auto boom = lib.create("boomMc");
    boom->runPendingScript();
    const double lethal = boom->width();
    EXPECT_GT(lethal, 150);
    for (int i = 0; i < 40; ++i) boom->advance();
    EXPECT_EQ(boom->currentFrame(), 30);
    EXPECT_FALSE(boom->isPlaying());
    // Old blasts stay on frame 30 for the rest of a level: they must not show or widen it.
    EXPECT_EQ(boom->width(), 0);
}

TEST(ShippedArt, EveryMapLoadsAndPopulates) {
    const auto& lib = shippedLibrary();
    const auto folder = kAssets / "maps";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tmj") continue;
        ++maps;
        SCOPED_TRACE(entry.path().string());
        const auto map = pf::art::TiledMap::load(entry.path());
        map.check(lib);
        for (const char* layer : {"world", "root"}) {
            pf::Container target;
            map.populate(target, layer, lib);
            EXPECT_EQ(target.numChildren(), static_cast<int>(map.layer(layer).objects.size()));
        }
    }
    EXPECT_GT(maps, 0) << "no map in " << folder;
}

// The view scrolls as far as a level's world is wide, so the world ends where its ground
// ends: no backdrop runs on past the last block into sky with nothing under it. A landmark
// is put up once, never with every tile.
// Every level: the world ends where its ground does, a landmark stands once, and no piece of
// scenery is squeezed (a short stretch takes a tile drawn at that length; mirroring is fine).
TEST(ShippedArt, LevelWorldsEndWithTheirGroundAndShowALandmarkOnce) {
    const auto& lib = shippedLibrary();
    for (int level = 1; level <= 20; ++level) {
        const std::string name = (level < 10 ? "bolum_0" : "bolum_") + std::to_string(level);
        SCOPED_TRACE(name);
        const auto map = pf::art::TiledMap::load(kAssets / "maps" / (name + ".tmj"));
        pf::Container world;
        map.populate(world, "world", lib);
        double groundEnd = 0;
        std::map<std::string, int> landmarks;
        for (int i = 0; i < world.numChildren(); ++i) {
            const auto& child = *world.getChildAt(i);
            if (child.name().rfind("block_", 0) == 0) {
                groundEnd = std::max(groundEnd, child.getBounds(&world).right);
            }
        }
        for (const auto& object : map.layer("world").objects) {
            if (object.symbol == "duskSunMc" || object.symbol == "coastLighthouseMc") {
                ++landmarks[object.symbol];
            }
            if (object.name.empty()) {
                EXPECT_EQ(std::abs(object.scaleX), 1) << object.symbol << " squeezed sideways";
                EXPECT_EQ(std::abs(object.scaleY), 1) << object.symbol << " squeezed upright";
            }
        }
        const pf::Rect all = world.getBounds(&world);
        EXPECT_DOUBLE_EQ(all.left, 0);
        EXPECT_DOUBLE_EQ(all.right, groundEnd);
        for (const auto& [symbol, count] : landmarks) EXPECT_EQ(count, 1) << symbol;
    }
}

}  // namespace
