// Damaged library files: each fault is reported at load time with its file, symbol and cause.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "tests/art/fixture_files.h"

using pf::art::ArtError;
using pf::art::Library;

namespace {

// Feeds damaged art libraries to the loader and checks the text of the ArtError it throws. Each
// row of the table is written to a scratch file and loaded into an empty library, and the message
// is searched for the row's fragments. The tests after the table cover what a single row cannot:
// several faults in one file, faults between files, the state left by a failed load, and symbols
// asked for by a wrong name.
struct BrokenCase {
    const char* label;
    const char* text;
    std::vector<const char*> expected;  // fragments of the one-line report
};

// Gives the loader's message, or an empty string if the text loaded, so callers must check for
// empty first. Only ArtError is caught; any other exception escapes and fails the test. Each call
// empties the running test's folder, so a second call in one test removes the first one's file.
std::string loadError(const std::string& text, const std::string& fileName = "broken.json") {
    const auto folder = art_test::scratchFolder();
    const auto path = art_test::writeFile(folder, fileName, text);
    Library lib;
    try {
        lib.loadFile(path);
    } catch (const ArtError& e) {
        return e.what();
    }
    return "";
}

class BrokenLibrary : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLibrary, ReportsFileSymbolAndFault) {
    const auto& c = GetParam();
    const std::string message = loadError(c.text);
    ASSERT_FALSE(message.empty()) << "loaded without complaint";
    EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
    // EXPECT and not ASSERT, so one run lists every fragment that is missing.
    for (const char* fragment : c.expected) {
        EXPECT_NE(message.find(fragment), std::string::npos)
            << "missing \"" << fragment << "\" in: " << message;
    }
}

// The fragments pin the numbers and names a report must carry. Key 12 in a symbol of 10 frames has
// to be answered with the range 1..10, and three texts in a symbol of 2 frames with both counts.
// Frames and layers count from 1, so action 0 is out of range and the first layer is "layer 1".
// The five numbers of the odd polygon make two points and a half, below the three required. A
// cycle is reported as its whole path, back to the symbol it began with.
const BrokenCase kBroken[] = {
    {"truncated", R"({"symbols": {"boomMc": {"frames": 30, "layers": [)", {"not valid JSON"}},
    {"notAnObject", R"([1, 2])", {"expected an object"}},
    {"unknownTopField", R"({"symbol": {}})", {"unknown field \"symbol\""}},
    {"unknownNested",
     R"({"symbols": {"outerMc": {"layers": [{"name": "inner", "symbol": "nopeMc"}]}}})",
     {"symbol 'outerMc'", "layer 1 'inner'", "unknown symbol 'nopeMc'"}},
    {"keyBeyondFrames",
     R"({"symbols": {"aMc": {"frames": 10, "layers": [{"shape": {"rect": [0,0,1,1], "fill": "#000000"},
        "keys": {"12": {"x": 1}}}]}}})",
     {"symbol 'aMc'", "key \"12\"", "frame 12 is outside the symbol's frames 1..10"}},
    {"keyNotAFrame",
     R"({"symbols": {"aMc": {"layers": [{"box": [0,0,1,1], "keys": {"one": {}}}]}}})",
     {"key \"one\"", "named by its frame number"}},
    {"actionOnFrameZero",
     R"({"symbols": {"aMc": {"frames": 3, "actions": {"0": "stop"}}}})",
     {"symbol 'aMc'", "action \"0\"", "frame 0 is outside"}},
    {"unknownAction",
     R"({"symbols": {"aMc": {"frames": 3, "actions": {"2": "halt"}}}})",
     {"action \"2\"", "unknown action"}},
    {"showReversed",
     R"({"symbols": {"aMc": {"frames": 5, "layers": [{"box": [0,0,1,1], "show": [4, 2]}]}}})",
     {"symbol 'aMc'", "range 4..2"}},
    {"recursion",
     R"({"symbols": {"aMc": {"layers": [{"symbol": "bMc"}]}, "bMc": {"layers": [{"symbol": "aMc"}]}}})",
     {"contains itself", "aMc > bMc > aMc"}},
    {"selfReference",
     R"({"symbols": {"aMc": {"layers": [{"name": "me", "symbol": "aMc"}]}}})",
     {"layer 1 'me'", "contains itself"}},
    {"layerWithoutKind",
     R"({"symbols": {"aMc": {"layers": [{"name": "x", "x": 3}]}}})",
     {"layer 1 'x'", "needs one of"}},
    {"layerWithTwoKinds",
     R"({"symbols": {"aMc": {"layers": [{"box": [0,0,1,1], "symbol": "aMc"}]}}})",
     {"only one of"}},
    {"misspeltField",
     R"({"symbols": {"aMc": {"layers": [{"box": [0,0,1,1], "scalex": 2}]}}})",
     {"unknown field \"scalex\""}},
    {"unknownColour",
     R"({"symbols": {"aMc": {"layers": [{"shape": {"rect": [0,0,1,1], "fill": "pinkish"}}]}}})",
     {"symbol 'aMc'", "unknown colour \"pinkish\""}},
    {"badHexColour", R"({"palette": {"ink": "#12345"}})", {"palette colour 'ink'", "#rrggbb"}},
    {"unknownNamedShape",
     R"({"symbols": {"aMc": {"layers": [{"shape": "blob"}]}}})",
     {"unknown shape \"blob\""}},
    {"primitiveDrawsNothing",
     R"({"symbols": {"aMc": {"layers": [{"shape": {"circle": [0, 0, 4]}}]}}})",
     {"draws nothing"}},
    {"wrongGeometry",
     R"({"symbols": {"aMc": {"layers": [{"shape": {"rect": [0, 0, 4], "fill": "#000000"}}]}}})",
     {"[x, y, width, height]", "found 3 numbers"}},
    {"oddPolygon",
     R"({"symbols": {"aMc": {"layers": [{"shape": {"polygon": [0, 0, 4, 4, 5], "fill": "#000000"}}]}}})",
     {"at least 3 points"}},
    {"emptyBox",
     R"({"symbols": {"aMc": {"layers": [{"name": "ghost", "box": [0, 0, 0, 10]}]}}})",
     {"layer 1 'ghost'", "width and a height above 0"}},
    {"duplicateChildNames",
     R"({"symbols": {"aMc": {"layers": [{"name": "legs", "box": [0,0,1,1]}, {"name": "legs", "box": [0,0,1,1]}]}}})",
     {"symbol 'aMc'", "two children are named 'legs'"}},
    {"fractionalFrames",
     R"({"symbols": {"aMc": {"frames": 2.5}}})",
     {"\"frames\" must be a whole number"}},
    {"zeroFrames", R"({"symbols": {"aMc": {"frames": 0}}})", {"at least 1"}},
    {"tooManyTexts",
     R"({"symbols": {"aMc": {"frames": 2, "layers": [{"text": ["a", "b", "c"]}]}}})",
     {"gives 3 texts", "has 2 frames"}},
    {"namedTextPerFrame",
     R"({"symbols": {"aMc": {"frames": 2, "layers": [{"name": "t", "text": ["a", "b"]}]}}})",
     {"cannot be named"}},
    {"styleOnWrongLayer",
     R"({"symbols": {"aMc": {"layers": [{"box": [0,0,1,1], "size": 3}]}}})",
     {"\"size\" belongs to text layers"}},
    {"alphaOutOfRange",
     R"({"symbols": {"aMc": {"layers": [{"box": [0,0,1,1], "alpha": 2}]}}})",
     {"\"alpha\" must be within 0..1"}},
    {"unknownEase",
     R"({"symbols": {"aMc": {"frames": 3, "layers": [{"box": [0,0,1,1], "keys": {"1": {"ease": "bouncy"}}}]}}})",
     {"unknown ease \"bouncy\""}},
};

// The label becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenLibrary, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.label); });

// The two faults differ in kind and sit in different symbols: an action on frame 7 of 3, and a
// reference to a symbol nobody defines. Both must be in the one message, so loading may not stop
// at the first.
TEST(LibraryErrors, ReportsEveryFaultOfAFileAtOnce) {
    const std::string message = loadError(R"({"symbols": {
        "aMc": {"frames": 3, "actions": {"7": "stop"}},
        "bMc": {"layers": [{"symbol": "missingMc"}]}
    }})");
    EXPECT_NE(message.find("symbol 'aMc'"), std::string::npos) << message;
    EXPECT_NE(message.find("unknown symbol 'missingMc'"), std::string::npos) << message;
}

// Each file is valid alone; the clash arises only when the folder is loaded as a whole. The report
// is expected against second.json, with first.json as the earlier definition, so the test also
// relies on first.json being read first.
TEST(LibraryErrors, SymbolDefinedInTwoFilesNamesBoth) {
    const auto folder = art_test::scratchFolder();
    art_test::writeFile(folder, "first.json", R"({"symbols": {"boomMc": {}}})");
    art_test::writeFile(folder, "second.json", R"({"symbols": {"boomMc": {}}})");
    Library lib;
    try {
        lib.loadFolder(folder);
        // FAIL() records the failure and returns from the test, so it does not end up in the
        // handler below.
        FAIL() << "loaded a symbol defined twice";
    } catch (const ArtError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("second.json: symbol 'boomMc': already defined in"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("first.json"), std::string::npos) << message;
    }
}

TEST(LibraryErrors, FailedLoadLeavesTheLibraryAsItWas) {
    Library lib = art_test::fixtureLibrary();
    const auto folder = art_test::scratchFolder();
    // The text breaks off after naming "x", so a loader that added symbols while still reading
    // would leave "x" behind.
    const auto broken = art_test::writeFile(folder, "broken.json", R"({"symbols": {"x": )");
    EXPECT_THROW(lib.loadFile(broken), ArtError);
    EXPECT_TRUE(lib.has("moverMc"));
    EXPECT_FALSE(lib.has("x"));
    // The one file is the fixture's own; the failed one must not be listed.
    EXPECT_EQ(lib.files().size(), 1u);
}

TEST(LibraryErrors, MissingFolderAndFileAreNamed) {
    Library lib;
    try {
        lib.loadFolder("/no/such/art");
        FAIL();
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/art"), std::string::npos);
    }
    try {
        lib.loadFile("/no/such/art.json");
        FAIL();
    } catch (const ArtError& e) {
        // For a file the cause must follow the path directly, while for the folder above it is
        // enough that the path appears.
        EXPECT_NE(std::string(e.what()).find("/no/such/art.json: cannot be read"),
                  std::string::npos);
    }
}

TEST(LibraryErrors, CreatingAnUnknownSymbolThrowsNamingIt) {
    Library lib = art_test::fixtureLibrary();
    try {
        // This differs from the fixture's moverMc only in the case of its last letter, so symbol
        // names must match exactly.
        lib.create("moverMC");
        FAIL() << "made a clip of a misspelt symbol";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown symbol 'moverMC'"), std::string::npos);
    }
    pf::Clip clip;
    // Building into a clip that already exists refuses an unknown symbol just as create() does.
    EXPECT_THROW(lib.build(clip, "nothingMc"), ArtError);
}

// The references form a chain across three files: dotMc in b.json uses the shape from a.json,
// which uses the colour from palette.json. By name, a.json comes before palette.json, so in that
// order the colour is used before it is defined, and names can be resolved only once all files are
// read.
TEST(LibraryErrors, PaletteAndShapesOfOneFileServeTheOthers) {
    const auto folder = art_test::scratchFolder();
    art_test::writeFile(folder, "palette.json", R"({"palette": {"ink": "#000000"}})");
    art_test::writeFile(folder, "a.json",
                        R"({"shapes": {"dot": {"circle": [0, 0, 2], "fill": "ink"}}})");
    art_test::writeFile(folder, "b.json",
                        R"({"symbols": {"dotMc": {"layers": [{"shape": "dot"}]}}})");
    Library lib;
    // An unresolved name would throw here and fail the test before the check below.
    lib.loadFolder(folder);
    EXPECT_TRUE(lib.has("dotMc"));
}

}  // namespace
