// The game run headless on a copy of itself with one file made hostile by hand: a level map,
// an art file or a sound. Each ends in one short line naming the file and its fault, without
// a signal or a hang; where the game can go on, it does and exits 0.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "platform/one_line.h"
#include "tests/support/game_copy.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Copies the game into a scratch folder with one asset replaced by a broken one, runs it as a
// child process and judges it by its exit status and what it wrote to stderr. Each row of the
// table gives the asset's path, a function that makes the broken content, the arguments and the
// expected outcome. Broken maps start from the real level 1 map, so a single thing is wrong in
// them, while broken art is a new file built here in JSON. A last test runs the largest allowed
// polygon to show that the limit itself is usable.
const fs::path kAssets = fs::path(COMMANDO_SOURCE_DIR) / "assets";

json levelOneMap() {
    return json::parse(robust::readBytes(kAssets / "maps/bolum_01.tmj").value());
}

// Level 1's map with `change` applied to every object of its world layer.
std::string levelOneWith(const std::function<void(json& layer)>& change) {
    json map = levelOneMap();
    // change receives the layer itself, once for each layer named "world", and has to walk the
    // objects on its own. That also lets a row alter the layer's own fields, such as offsetx, or
    // add objects to it.
    for (auto& layer : map["layers"])
        if (layer["name"] == "world") change(layer);
    return map.dump();
}

struct HostileFile {
    const char* what;
    std::string file;                                  // under assets/
    // A function, not a finished string, so the large texts and the reads of real assets happen
    // when the row's test runs and not when the table is registered.
    std::function<std::optional<std::string>()> text;  // nothing: a folder in its place
    std::string args;  // "OUT" stands for a picture in the test's folder
    int exitCode;
    // A part of the expected message, searched for anywhere in stderr.
    const char* says;
};

class HostileFiles : public ::testing::TestWithParam<HostileFile> {
  protected:
    testing_support::ScratchFolder folder{"hostile-files"};
};

TEST_P(HostileFiles, EndInOneShortLineNamingTheFile) {
    const HostileFile& hostile = GetParam();
    const auto text = hostile.text();
    // The single space only makes the file exist in the copy; the row's content replaces it below.
    const std::string game = testing_support::gameWith(folder.path() / "game", hostile.file, " ");
    const fs::path broken = folder.path() / "game/assets" / hostile.file;
    if (text) {
        robust::writeBytes(broken, *text);
    } else {
        // create_directory cannot take the place of a file, so the file has to go first.
        fs::remove(broken);
        fs::create_directory(broken);
    }
    std::string args = hostile.args;
    if (auto at = args.find("OUT"); at != std::string::npos)
        args.replace(at, 3, (folder.path() / "out.png").string());
    // The timeout stands in for a hang: the faults took from seconds to minutes.
    const std::string cmd = "timeout 60 " + game + " --headless --save-dir " +
                            (folder.path() / "save").string() + " " + args + " 2>" +
                            (folder.path() / "stderr.txt").string();
    // system() returns a wait status, not an exit code, so WIFEXITED has to hold before
    // WEXITSTATUS means anything. When the time runs out, timeout itself exits with 124, which
    // matches no row.
    const int status = std::system(cmd.c_str());
    const std::string errors = robust::readBytes(folder.path() / "stderr.txt").value_or("");

    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << errors;
    EXPECT_EQ(WEXITSTATUS(status), hostile.exitCode) << errors;
    // Exactly one line break: no output at all fails here just as a second message does.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_LT(errors.size(), pf::kLongestLine + 100);
    EXPECT_NE(errors.find(broken.string()), std::string::npos) << errors;
    EXPECT_NE(errors.find(hostile.says), std::string::npos) << errors;
}

constexpr const char* kOpenLevelOne = "--frames 30 --open bolum_01";

std::string manyBrokenSymbols() {
    json symbols = json::object();
    // Each symbol has one fault, a word where "frames" needs a number. The row expects "and 19995
    // more faults", so five are spelled out and the rest are counted.
    for (int n = 0; n < 20000; ++n) symbols["broken_" + std::to_string(n)] = {{"frames", "x"}};
    return json{{"symbols", symbols}}.dump();
}

// A polygon of `points` corners on a star, so that no fan would fill it.
json star(int points) {
    json numbers = json::array();
    for (int n = 0; n < points; ++n) {
        // Even corners lie at radius 100 and odd ones at 40, so the outline turns inwards at every
        // second corner. x and y go into one flat list: 1000 points give 2000 numbers.
        const double angle = 2 * M_PI * n / points, radius = n % 2 ? 40 : 100;
        numbers.push_back(radius * std::cos(angle));
        numbers.push_back(radius * std::sin(angle));
    }
    return numbers;
}

std::string artWith(const json& layer) {
    // The symbol's name is the one the --preview runs ask for. json::array keeps the single layer
    // inside a list, where bare braces around one value may yield the value itself.
    return json{{"symbols", {{"hostileMc", {{"layers", json::array({layer})}}}}}}.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFiles,
    ::testing::Values(
        HostileFile{"a world without a commando", "maps/bolum_01.tmj",
                    [] {
                        return levelOneWith([](json& layer) {
                            auto& objects = layer["objects"];
                            for (auto it = objects.begin(); it != objects.end(); ++it)
                                if ((*it)["name"] == "commando") {
                                    // erase makes the iterator invalid, so the loop must end here
                                    // and not go on to ++it.
                                    objects.erase(it);
                                    break;
                                }
                        });
                    },
                    kOpenLevelOne, 0, "layer 'world' has no 'commando' of symbol commandoMc"},
        HostileFile{"a commando of another symbol", "maps/bolum_01.tmj",
                    [] {
                        return levelOneWith([](json& layer) {
                            // The name stays and the type changes. The expected message is the
                            // same as for a missing commando, since the game wants both to match.
                            for (auto& o : layer["objects"])
                                if (o["name"] == "commando") o["type"] = "jetMc";
                        });
                    },
                    kOpenLevelOne, 0, "layer 'world' has no 'commando' of symbol commandoMc"},
        HostileFile{"two barrels 3.4e308 apart", "maps/bolum_01.tmj",
                    [] {
                        return levelOneWith([](json& layer) {
                            // Each position is a finite double, but their distance of 3.4e308 is
                            // beyond the largest one, about 1.8e308, and would come out as
                            // infinity.
                            for (auto& o : layer["objects"]) {
                                if (o["name"] == "barrel_1") o["x"] = 1.7e308;
                                if (o["name"] == "barrel_2") o["x"] = -1.7e308;
                            }
                        });
                    },
                    kOpenLevelOne, 0, "\"x\" 1.7e+308 lies beyond 1e+06 either way"},
        HostileFile{"a layer offset beyond the world", "maps/bolum_01.tmj",
                    [] { return levelOneWith([](json& layer) { layer["offsetx"] = 9e15; }); },
                    kOpenLevelOne, 0, "\"offsetx\" 9e+15 lies beyond"},
        HostileFile{"a scale beyond the world", "maps/bolum_01.tmj",
                    [] {
                        return levelOneWith([](json& layer) {
                            for (auto& o : layer["objects"])
                                if (o["name"] == "barrel_1")
                                    o["properties"] = {{{"name", "scaleX"}, {"value", 1e300}}};
                        });
                    },
                    kOpenLevelOne, 0, "\"scaleX\" 1e+300 lies beyond 1000"},
        HostileFile{"40,000 empty objects", "maps/bolum_01.tmj",
                    [] {
                        return levelOneWith([](json& layer) {
                            // An empty object has no field at all, so the faults run into the
                            // thousands and the message has to sum them up to stay one line.
                            for (int n = 0; n < 40000; ++n)
                                layer["objects"].push_back(json::object());
                        });
                    },
                    kOpenLevelOne, 0, "more faults"},
        HostileFile{"a map that is a folder", "maps/bolum_01.tmj",
                    []() -> std::optional<std::string> { return std::nullopt; }, kOpenLevelOne, 0,
                    "is a folder, not a map"},
        HostileFile{"20,000 broken art symbols", "art/zz_hostile.json", manyBrokenSymbols,
                    "--frames 3", 1, "and 19995 more faults"},
        HostileFile{
            "a symbol name of 5 MB", "art/zz_hostile.json",
            [] {
                // 5 << 20 is 5,242,880, the byte count in the expected message: the name is cut
                // and its length given, or the line would be 5 MB long.
                return json{{"symbols", {{std::string(5 << 20, 'x'), {{"frames", "x"}}}}}}.dump();
            },
            "--frames 3", 1, "(5242880 bytes)': \"frames\" must be a whole number"},
        HostileFile{
            "a polygon of 20,000 points", "art/zz_hostile.json",
            [] {
                return artWith({{"shape", {{"polygon", star(20000)}}}, {"fill", "#ff0000"}});
            },
            "--frames 3", 1, "has 20000 points, more than 1000"},
        HostileFile{"a symbol whose bounds are not finite", "art/zz_hostile.json",
                    [] {
                        // A width of 1e300 and a scale of 1e300 are both finite, but their
                        // product, 1e600, does not fit a double.
                        return artWith({{"shape", {{"rect", {0, 0, 1e300, 10}}}},
                                        {"fill", "#ff0000"},
                                        {"scale", 1e300}});
                    },
                    "--preview hostileMc --out OUT", 1, "bounds are not finite"},
        HostileFile{"an empty sound", "sesler/game/01.mp3", [] { return std::string(); },
                    "--frames 3", 0, "sesler/game/01.mp3: empty file"},
        HostileFile{"a sound of random bytes", "sesler/madde/18.mp3",
                    [] {
                        std::string noise;
                        // A fixed formula, so each run gets the same bytes: 0, 138, 25 and so on.
                        // The remainder stays between 0 and 250, so no byte is 0xFF, with which an
                        // MPEG frame header begins.
                        for (int n = 0; n < 5000; ++n) noise += static_cast<char>((n * 7919) % 251);
                        return noise;
                    },
                    "--frames 3", 0, "sesler/madde/18.mp3: not an MPEG audio file"},
        HostileFile{"a cut sound", "sesler/madde/18.mp3",
                    [] {
                        const auto whole =
                            robust::readBytes(kAssets / "sesler/madde/18.mp3").value();
                        // The first half is kept, so the start still reads as MPEG audio and the
                        // fault lies in the missing end.
                        return whole.substr(0, whole.size() / 2 + 7);
                    },
                    "--frames 3", 0, "is cut short"}));

// Within the cap, the hardest polygon still fills its picture (it once took seconds).
TEST(HostilePolygon, AThousandPointStarFills) {
    testing_support::ScratchFolder folder("hostile-polygon");
    const std::string game = testing_support::gameWith(
        folder.path() / "game", "art/zz_hostile.json",
        artWith({{"shape", {{"polygon", star(1000)}}}, {"fill", "#ff0000"}}));
    const fs::path out = folder.path() / "star.png";
    const int status = std::system(
        ("timeout 60 " + game + " --preview hostileMc --out " + out.string() + " 2>/dev/null")
            .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(out));
}

}  // namespace
