// Tiled maps: layers by name, instances placed as the editor shows them, clear faults.
#include <gtest/gtest.h>

#include "platform/art/tiled_map.h"
#include "platform/container.h"
#include "tests/art/fixture_files.h"

using pf::art::ArtError;
using pf::art::TiledMap;

namespace {

// Loads a fixture map and checks its size, its layers and the clips that populate() builds from
// it, then feeds load() small broken maps and one that carries extra properties. Each TEST_F case
// gets its own freshly loaded library and map, so nothing a case does reaches the next. The broken
// and settings maps are written to a scratch folder first, so they go through the same load() as
// the fixture. Faults arrive as ArtError, and the tests look for fragments of its message, because
// the text has to lead an artist to the file, layer or object at fault.
class TiledMapTest : public ::testing::Test {
  protected:
    pf::art::Library lib = art_test::fixtureLibrary();
    TiledMap map = TiledMap::load(art_test::fixture("level.tmj"));
};

TEST_F(TiledMapTest, ReadsSizeAndLayers) {
    EXPECT_EQ(map.width(), 1600);
    EXPECT_EQ(map.height(), 900);
    EXPECT_TRUE(map.hasLayer("world"));
    EXPECT_TRUE(map.hasLayer("root"));
    EXPECT_EQ(map.layer("world").objects.size(), 4u);
    EXPECT_NO_THROW(map.check(lib));
}

TEST_F(TiledMapTest, PopulatePlacesEachInstanceInOrder) {
    pf::Container world;
    map.populate(world, "world", lib);
    // ASSERT, not EXPECT: the lines below dereference children 0 to 3, so a shorter container has
    // to end the test here.
    ASSERT_EQ(world.numChildren(), 4);

    auto* hero = dynamic_cast<pf::Clip*>(world.getChildAt(0));
    EXPECT_EQ(hero->name(), "hero");
    EXPECT_NE(hero->getChildByName("ghost"), nullptr);
    EXPECT_EQ(hero->x(), 400);  // the layer's offset moves its objects
    EXPECT_EQ(hero->y(), 500);

    auto* mover = dynamic_cast<pf::Clip*>(world.getChildAt(1));
    EXPECT_EQ(mover->name(), "mover_1");
    EXPECT_EQ(mover->rotation(), 30);
    // The mirror has to come through as a negative scaleX with the rotation still 30. Folding the
    // flip into the angle would fail here.
    EXPECT_EQ(mover->scaleX(), -1);
    EXPECT_EQ(mover->scaleY(), 1);
    EXPECT_FALSE(mover->visible());
    EXPECT_EQ(mover->currentFrame(), 5);
    EXPECT_FALSE(mover->isPlaying());
    // On frame 5 of moverMc the ball is at x 100, so populate() must apply that frame's poses and
    // not just set the frame number.
    EXPECT_EQ(mover->getChildByName("ball")->x(), 100);

    auto* stopped = dynamic_cast<pf::Clip*>(world.getChildAt(2));
    EXPECT_EQ(stopped->currentFrame(), 1);
    // Frame 1 is also where an untouched clip stands, so the stopped state is what this child
    // really shows. The next child has the opposite pair: a later frame, still playing.
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_NE(stopped->name(), "");  // an unnamed object keeps the default name

    auto* playing = dynamic_cast<pf::Clip*>(world.getChildAt(3));
    EXPECT_EQ(playing->currentFrame(), 3);
    EXPECT_TRUE(playing->isPlaying());
}

// The names tell the expected order: the object with the smaller y must be child 0, whatever the
// order of the list in the file.
TEST_F(TiledMapTest, TopDownLayerIsOrderedByY) {
    pf::Container root;
    map.populate(root, "root", lib);
    ASSERT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.getChildAt(0)->name(), "upper");
    EXPECT_EQ(root.getChildAt(1)->name(), "lower");
}

TEST_F(TiledMapTest, MissingLayerIsNamed) {
    pf::Container c;
    try {
        map.populate(c, "props", lib);
        FAIL();
    } catch (const ArtError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("level.tmj"), std::string::npos) << m;
        EXPECT_NE(m.find("no object layer named 'props'"), std::string::npos) << m;
    }
}

TEST_F(TiledMapTest, SymbolsTheLibraryLacksFailCheckAndPopulate) {
    pf::art::Library other;
    const auto folder = art_test::scratchFolder();
    // This library has two of the symbols the map uses, but gives moverMc only 2 frames, so a
    // single check() meets both kinds of fault: symbols that are absent, and a frame out of range.
    other.loadFile(art_test::writeFile(
        folder, "few.json", R"({"symbols": {"figureMc": {}, "moverMc": {"frames": 2}}})"));
    try {
        map.check(other);
        FAIL();
    } catch (const ArtError& e) {
        // All three faults are sought in one message, so check() has to gather them and throw at
        // the end. Throwing at the first would hide the others.
        const std::string m = e.what();
        EXPECT_NE(m.find("layer 'world', object 3: unknown symbol 'stopperMc'"), std::string::npos)
            << m;
        EXPECT_NE(m.find("object 2 'mover_1': frame 5 is beyond the 2 frames of 'moverMc'"),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("unknown symbol 'labelMc'"), std::string::npos) << m;
    }
    pf::Container c;
    // populate() must refuse such a library by itself, since a caller may not have run check()
    // first.
    EXPECT_THROW(map.populate(c, "world", other), ArtError);
}

// One broken map: the label becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores. The expected text is a fragment of the message, not the whole of
// it.
struct BrokenMap {
    const char* label;
    std::string text;
    const char* expected;
};

// A valid map around one object layer, so that each case breaks one thing.
std::string mapWith(const std::string& objects, const std::string& orientation = "orthogonal") {
    // The objects are spliced in as raw JSON between the array's brackets: pass them separated by
    // commas, without brackets of their own. An empty string gives an empty but valid list, which
    // lets the isometric case fail on its orientation alone.
    return R"({"width": 4, "height": 3, "tilewidth": 100, "tileheight": 100, "infinite": false,
        "orientation": ")" +
           orientation + R"(", "layers": [{"type": "objectgroup", "name": "world", "id": 1,
        "objects": [)" +
           objects + "]}]}";
}

class BrokenMapTest : public ::testing::TestWithParam<BrokenMap> {};

TEST_P(BrokenMapTest, NamesFileAndFault) {
    const auto folder = art_test::scratchFolder();
    const auto path = art_test::writeFile(folder, "broken.tmj", GetParam().text);
    try {
        TiledMap::load(path);
        FAIL() << "loaded a broken map";
    } catch (const ArtError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("broken.tmj"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().expected), std::string::npos) << m;
    }
}

// Each row should have one fault, or load() may report another than the one expected. The scalex
// row is refused for its name, not its type: the settings test below has a float called lift
// accepted. In the duplicate row the blame falls on the second object, id 2, not on the first to
// use the name.
const BrokenMap kBrokenMaps[] = {
    {"truncated", R"({"width": 4, "layers": [)", "not valid JSON"},
    {"noLayers",
     R"({"width": 4, "height": 3, "tilewidth": 1, "tileheight": 1, "orientation": "orthogonal"})",
     "no \"layers\""},
    {"isometric", mapWith("", "isometric"), "\"orientation\" must be \"orthogonal\""},
    {"objectWithoutType", mapWith(R"({"id": 7, "name": "barrel_3", "x": 1, "y": 2})"),
     "layer 'world', object 7 'barrel_3': has no type"},
    {"objectWithoutX", mapWith(R"({"id": 8, "type": "figureMc", "y": 2})"), "has no \"x\""},
    {"tileObject", mapWith(R"({"id": 9, "type": "figureMc", "gid": 3, "x": 1, "y": 2})"),
     "tile object"},
    {"unknownProperty", mapWith(R"({"id": 4, "type": "figureMc", "x": 1, "y": 2,
        "properties": [{"name": "scalex", "type": "float", "value": 2}]})"),
     "unknown custom property \"scalex\""},
    {"badFrameProperty", mapWith(R"({"id": 4, "type": "figureMc", "x": 1, "y": 2,
        "properties": [{"name": "frame", "type": "string", "value": "two"}]})"),
     "property \"frame\" must be a frame number"},
    {"settingOfNoKind", mapWith(R"({"id": 4, "type": "figureMc", "x": 1, "y": 2,
        "properties": [{"name": "gate", "type": "bool", "value": true}]})"),
     "property \"gate\" must be text or a number"},
    {"duplicateNames", mapWith(R"({"id": 1, "name": "a", "type": "figureMc", "x": 1, "y": 2},
                {"id": 2, "name": "a", "type": "figureMc", "x": 1, "y": 2})"),
     "object 2 'a': another object of the layer has the same name"},
};

// The label replaces the default index in the test's name, so a failure reads as
// Faults/BrokenMapTest.NamesFileAndFault/truncated.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenMapTest, ::testing::ValuesIn(kBrokenMaps),
                         [](const auto& info) { return std::string(info.param.label); });

// Properties other than the placement ones are the settings of the symbol's class.
TEST(TiledMapSettings, OtherPropertiesAreKeptAsTextsAndNumbers) {
    const auto folder = art_test::scratchFolder();
    const auto path = art_test::writeFile(folder, "settings.tmj",
                                          mapWith(R"({"id": 4, "name": "gate", "type": "figureMc",
        "x": 1, "y": 2, "properties": [{"name": "block", "type": "string", "value": "block_29"},
        {"name": "lift", "type": "float", "value": 125}, {"name": "frame", "type": "int",
        "value": 2}]})"));
    const TiledMap loaded = TiledMap::load(path);
    const auto& object = loaded.layer("world").objects.at(0);
    // Whole maps are compared, so a stray entry fails too. Frame is a number as well, yet must go
    // to its own field and not turn up among the numbers beside lift.
    EXPECT_EQ(object.texts, (std::map<std::string, std::string>{{"block", "block_29"}}));
    EXPECT_EQ(object.numbers, (std::map<std::string, double>{{"lift", 125}}));
    EXPECT_EQ(object.frame, 2);
}

}  // namespace
