// The set-up a level runs in its constructor.
#include <gtest/gtest.h>

#include <set>

#include "platform/app.h"
#include "platform/language_frame.h"
#include "platform/random.h"
#include "tests/runtime/level_fixture.h"

namespace runtime_testing {
namespace {

// Builds levels in code and checks what the set-up in their constructor leaves behind: save
// counts, sounds, device listeners, containers, the commando's state, frame handlers and hint
// frames. `world` builds a level with just a commando, and tests that need other content call
// `make` themselves. Whatever the set-up reads, such as the seed, the channel cap, the processor
// name or the language, has to be set before the level is built. The set-up is over when the
// constructor returns, so the checks need no frame to run first.
class SetUpTest : public LevelTest {
  protected:
    // The config keeps its barrel and block counts though no such pieces are built, so counts seen
    // in these tests come from the config and not from the world.
    FixtureLevel& world(int number) {
        return make(testing_support::levelConfig(number),
                    [](FixtureLevel& l) { l.add(figure("commando", 300, 200)); });
    }
    // The track the level started, as a number.
    int track() const {
        const std::string prefix = "sesler/backSound/";
        for (const auto& path : sound->paths) {
            // Track files start with a two-digit number, so "07" gives 7. The first match wins, so
            // with several levels built in one test the paths must be cleared in between.
            if (path.rfind(prefix, 0) == 0) return std::stoi(path.substr(prefix.size(), 2));
        }
        // No track has this number, as they start at 1, so a level that loaded none fails the
        // comparison.
        return 0;
    }
    // Names of the world's children from index `from` up, in drawing order from the bottom.
    std::vector<std::string> namesOver(size_t from) const {
        std::vector<std::string> names;
        const auto& children = level->myBackground->children();
        for (size_t i = from; i < children.size(); ++i) names.push_back(children[i]->name());
        return names;
    }
};

// The level to build and the two counts the save record must hold afterwards.
struct SaveCounts {
    int level;
    int64_t barrelNo;
    int64_t blockNo;
};

class SaveCountsTest : public SetUpTest, public ::testing::WithParamInterface<SaveCounts> {};

TEST_P(SaveCountsTest, WrittenWithoutAFlush) {
    auto record = pf::SharedObject::getLocal("vornData", "/");
    // Written before the level is built, to tell a written count from one left alone: level 1
    // turns the 6 into 2, level 5 leaves it.
    record->set("barrelNo", int64_t{6});  // the shell's default
    world(GetParam().level);
    EXPECT_EQ(record->getInt("barrelNo", -1), GetParam().barrelNo);
    EXPECT_EQ(record->getInt("blockNo", -1), GetParam().blockNo);
    EXPECT_EQ(record->flushCount(), 0);
    // The same record object, so what the level writes later is seen by whoever else gets it by
    // this name.
    EXPECT_EQ(level->sharedData, record);
}

INSTANTIATE_TEST_SUITE_P(Levels, SaveCountsTest,
                         ::testing::Values(SaveCounts{1, 2, 23}, SaveCounts{19, 6, 18},
                                           // level 5 has no barrels and leaves the count alone
                                           SaveCounts{5, 6, 4}));

// The files a level loads, in order, without the "sesler/" folder and the ".mp3" ending; the track
// is not listed.
struct Sounds {
    int level;
    std::vector<std::string> files;
};

class SoundsTest : public SetUpTest, public ::testing::WithParamInterface<Sounds> {};

TEST_P(SoundsTest, LoadedInOrderThenTheTrack) {
    world(GetParam().level);
    std::vector<std::string> expected;
    for (const auto& f : GetParam().files) expected.push_back("sesler/" + f + ".mp3");
    // The extra path is the track. Stopping on a wrong size here also means there is a last path
    // to cut off and look at below.
    ASSERT_EQ(sound->paths.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(sound->paths.begin(), sound->paths.end() - 1), expected);
    // Only the folder is checked, because the track itself is drawn at random.
    EXPECT_EQ(sound->paths.back().rfind("sesler/backSound/", 0), 0u);
}

const std::vector<std::string> kRifle = {"madde/02", "madde/23", "pain/01",  "pain/02",
                                         "pain/03",  "pain/04",  "madde/07", "madde/09",
                                         "madde/14", "madde/21"};

// Takes the list by value, so `kRifle` stays as it is for the other rows. The extra sound goes
// last: level 2 expects the ten shared files, then "game/02", then the track.
std::vector<std::string> with(std::vector<std::string> files, const std::string& extra) {
    files.push_back(extra);
    return files;
}

// Levels whose list differs by more than one sound at the end are written out in full: level 4 has
// "madde/01" in the middle, level 5 has no pain sounds, and level 8 lacks "madde/02".
INSTANTIATE_TEST_SUITE_P(
    Levels, SoundsTest,
    ::testing::Values(Sounds{1, kRifle}, Sounds{2, with(kRifle, "game/02")},
                      Sounds{4,
                             {"madde/02", "madde/23", "pain/01", "pain/02", "pain/03", "pain/04",
                              "madde/01", "madde/07", "madde/09", "madde/14", "madde/21"}},
                      Sounds{5,
                             {"madde/17", "madde/33", "madde/34", "madde/07", "madde/09",
                              "madde/14", "madde/21"}},
                      Sounds{8,
                             {"madde/23", "pain/01", "pain/02", "pain/03", "pain/04", "madde/07",
                              "madde/09", "madde/14", "madde/21", "orvel/01"}},
                      Sounds{10, with(kRifle, "madde/38")}, Sounds{16, with(kRifle, "orvel/01")}));

TEST_F(SetUpTest, TheTrackLoopsFromOneMillisecondOnItsOwnChannel) {
    world(1);
    ASSERT_TRUE(level->sounds.backSoundChannel->playing());
    ASSERT_EQ(sound->voices.size(), 1u);
    const auto& voice = sound->voices.begin()->second;
    EXPECT_EQ(sound->paths[voice.sound].rfind("sesler/backSound/", 0), 0u);
    // A sound counts as 1000 ms here: 999 ms remain of the first run and 999 full runs follow,
    // 999999 ms in all. The sum is exact because no frame has run since the start.
    EXPECT_EQ(voice.leftMs, 999 + 999 * 1000.0);  // from 1 ms, 999 more times
    EXPECT_EQ(level->sounds.painSoundArray,
              (std::vector<pf::SoundPtr>{level->sounds.pain1Sound, level->sounds.pain2Sound,
                                         level->sounds.pain3Sound, level->sounds.pain4Sound}));
}

TEST_F(SetUpTest, TheTrackIsDrawnFromElevenByTheGamesGenerator) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Seeded before the level is built, since the draw happens in its constructor. The track
        // has to be the first number drawn after seeding, or it would not match the first `next()`
        // of `same`.
        app->rng().seed(seed);
        sound->paths.clear();
        // Made on the stack and never shown, so each level is gone before the next seed.
        FixtureLevel drawn(testing_support::levelConfig(1),
                           [](FixtureLevel& l) { l.add(figure("commando", 0, 0)); });
        pf::Random same(seed);
        // The product is cut to a whole number from 0 to 10, then raised by 1: a draw of 0.5 gives
        // 5.5, then 5, so track 6.
        const int expected = static_cast<int>(same.next() * 11) + 1;
        ASSERT_EQ(track(), expected) << "seed " << seed;
        seen.insert(expected);
    }
    // Eleven different whole numbers with 1 the lowest and 11 the highest can only be the full
    // range. The seeds are fixed, so the outcome is the same on every run.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 11);
}

TEST_F(SetUpTest, WithAllChannelsTakenTheTrackIsSilentAndTheLevelStillStands) {
    sound->cap = 0;
    world(1);
    // A channel object exists even when nothing could be played, so later code can call `stop` on
    // it without a null check.
    ASSERT_TRUE(level->sounds.backSoundChannel);
    EXPECT_FALSE(level->sounds.backSoundChannel->playing());
    level->sounds.backSoundChannel->stop();  // what the outcome panels do
    ticks(1);
}

struct Architecture {
    const char* name;
    bool subscribed;
};

class DeviceTest : public SetUpTest, public ::testing::WithParamInterface<Architecture> {};

// The name is matched exactly, case included: "ARM" subscribes and "arm" does not.
TEST_P(DeviceTest, SubscribesOnlyOnArm) {
    app->device().setCpuArchitecture(GetParam().name);
    world(1);
    pf::Device& device = app->device();
    EXPECT_EQ(device.hasEventListener(pf::ev::activate), GetParam().subscribed);
    EXPECT_EQ(device.hasEventListener(pf::ev::deactivate), GetParam().subscribed);
    EXPECT_EQ(device.hasEventListener(pf::ev::keyDown), GetParam().subscribed);
    // Letting the level go must take its listeners off the device, which lives on in the app.
    drop();
    EXPECT_FALSE(device.hasEventListener(pf::ev::activate));
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceTest,
                         ::testing::Values(Architecture{"ARM", true}, Architecture{"x86", false},
                                           Architecture{"arm", false}));

// A level and the containers its set-up must add to the world.
struct Containers {
    int level;
    std::vector<std::string> names;  // bottom to top; "" for the unnamed splash container
};

class ContainersTest : public SetUpTest, public ::testing::WithParamInterface<Containers> {};

TEST_P(ContainersTest, AddedOverTheWorldInOrder) {
    const size_t placed = 1;  // the playfield's extent; the commando has moved out
    world(GetParam().level);
    auto names = namesOver(placed);
    ASSERT_EQ(names.size(), GetParam().names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (GetParam().names[i].empty()) {
            // The splash container has no name to compare, so it is matched by its address.
            EXPECT_EQ(level->myBackground->getChildAt(placed + i), level->splashContainer.get());
        } else {
            EXPECT_EQ(names[i], GetParam().names[i]);
        }
    }
    for (const auto& name : GetParam().names) {
        if (name.empty()) continue;
        auto* c = level->myBackground->getChildByName(name);
        ASSERT_NE(c, nullptr) << name;
        // With the containers at the origin, a figure's coordinates inside one are also its
        // coordinates in the world.
        EXPECT_EQ(c->x(), 0);
        EXPECT_EQ(c->y(), 0);
    }
}

// `insContainer` comes first in each row, so it lies under the other containers; the splash
// container, which levels 10 to 12 have, lies on top.
INSTANTIATE_TEST_SUITE_P(
    Levels, ContainersTest,
    ::testing::Values(
        Containers{1, {"insContainer", "heliContainer", "bulletContainer", "bombContainer"}},
        Containers{20, {"insContainer", "heliContainer", "bulletContainer", "bombContainer"}},
        Containers{3, {"insContainer", "heliContainer", "bulletContainer"}},
        Containers{6, {"insContainer", "bulletContainer"}}, Containers{5, {"insContainer"}},
        Containers{9, {"insContainer", "bulletContainer", "bombContainer"}},
        Containers{10, {"insContainer", "heliContainer", "bulletContainer", ""}},
        Containers{11, {"insContainer", "heliContainer", "bulletContainer", "bombContainer", ""}},
        Containers{12, {"insContainer", "bulletContainer", ""}}));

TEST_F(SetUpTest, TheCommandoMovesIntoInsContainerWithHisFlags) {
    FigurePtr placed;
    make(testing_support::levelConfig(1), [&](FixtureLevel& l) {
        placed = figure("commando", 300, 200);
        // The flags get values the set-up must undo, since a fresh figure might already hold the
        // right ones. `splashIzin` is the exception: it must stay false on level 1.
        placed->gravity = 7;
        placed->grounded = true;
        placed->isDead = true;
        placed->isWalking = true;
        placed->jumpIzin = false;
        placed->splashIzin = false;
        l.add(placed);
    });
    // Compared by pointer: the placed figure itself is moved, not replaced by a new one.
    EXPECT_EQ(level->commando, placed);
    EXPECT_EQ(level->myBackground->commando, placed);
    EXPECT_EQ(level->myBackground->getChildByName("commando"), nullptr);
    EXPECT_EQ(level->insContainer->getChildAt(0), placed.get());
    EXPECT_EQ(placed->x(), 300);
    EXPECT_EQ(placed->y(), 200);
    EXPECT_EQ(placed->gravity, 0);
    EXPECT_FALSE(placed->grounded);
    EXPECT_FALSE(placed->isDead);
    EXPECT_FALSE(placed->isWalking);
    EXPECT_TRUE(placed->jumpIzin);
    EXPECT_FALSE(placed->splashIzin);  // only the water levels give it
}

TEST_F(SetUpTest, TheWaterLevelsLetHimSplash) {
    make(testing_support::levelConfig(11), [](FixtureLevel& l) {
        auto f = figure("commando", 300, 200);
        f->splashIzin = false;
        l.add(f);
    });
    EXPECT_TRUE(level->commando->splashIzin);
}

TEST_F(SetUpTest, ThePlayfieldIsTheWorldsPlacedWidthAndTheViewIsTheStage) {
    world(1);
    // The width of the "extent" box that `make` adds, x 0 to 20000; the commando at 300 lies
    // within it and adds nothing.
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 20000);
    EXPECT_EQ(level->bounds.left, 0);
    EXPECT_EQ(level->bounds.top, 0);
    EXPECT_EQ(level->bounds.width(), 1600);
    EXPECT_EQ(level->bounds.height(), 900);
}

TEST_F(SetUpTest, TheScriptStartsLastWithTheLevelStanding) {
    bool ran = false;
    make(testing_support::levelConfig(1), [&](FixtureLevel& l) {
        l.add(figure("commando", 300, 200));
        // Set during the build, because the constructor runs the script before `make` returns. The
        // checks sit inside the script for the same reason: made afterwards, they would pass even
        // if the script had started too early.
        l.script = [&l, &ran] {
            ran = true;
            EXPECT_EQ(l.insContainer->getChildAt(0), l.commando.get());
            EXPECT_TRUE(pf::App::get().hasFrame(&l, "removeItem"));
            EXPECT_TRUE(pf::App::get().hasFrame(&l, "removeKan"));
            EXPECT_TRUE(pf::App::get().hasFrame(&l, "gravityCode"));
        };
    });
    // Without this, a script that never ran would pass, as its checks would never be made.
    EXPECT_TRUE(ran);
}

TEST_F(SetUpTest, LevelFiveHasNoEffectCleanUp) {
    world(5);
    EXPECT_FALSE(app->hasFrame(level.get(), "removeItem"));
    EXPECT_FALSE(app->hasFrame(level.get(), "removeKan"));
    EXPECT_TRUE(app->hasFrame(level.get(), "gravityCode"));
}

// A device language code and the hint frame it must lead to.
struct Language {
    const char* code;
    int frame;
};

class HintFrameTest : public SetUpTest, public ::testing::WithParamInterface<Language> {};

TEST_P(HintFrameTest, LevelOneHintsShowTheLanguage) {
    // The mapping is checked by itself first, so a failure tells a wrong frame number from a
    // set-up that did not apply it.
    EXPECT_EQ(commando::languageFrame(GetParam().code), GetParam().frame);
    app->device().setLanguage(GetParam().code);
    make(testing_support::levelConfig(1), [](FixtureLevel& l) {
        l.add(figure("commando", 300, 200));
        for (const char* name : {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"}) {
            auto hint = std::make_shared<pf::Clip>();
            hint->setTotalFrames(8);
            hint->setName(name);
            l.add(hint);
        }
    });
    // The level keeps the device's code as given, even one without a frame of its own, such as
    // "pt-BR".
    EXPECT_EQ(level->lang, GetParam().code);
    for (const char* name : {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"}) {
        auto* hint = level->myBackground->childAs<pf::Clip>(name);
        EXPECT_EQ(hint->currentFrame(), GetParam().frame) << name;
        // The clip must also stand still, or the next frames would run on through the other
        // languages.
        EXPECT_FALSE(hint->isPlaying()) << name;
    }
}

// Eight codes have a frame of their own; the others fall back to English on frame 1. Codes are
// matched whole and with their case: "pt-BR" does not count as "pt" (7), nor "RU" as "ru" (8).
INSTANTIATE_TEST_SUITE_P(Codes, HintFrameTest,
                         ::testing::Values(Language{"en", 1}, Language{"tr", 2}, Language{"de", 3},
                                           Language{"fr", 4}, Language{"it", 5}, Language{"es", 6},
                                           Language{"pt", 7}, Language{"ru", 8},
                                           Language{"pt-BR", 1}, Language{"RU", 1},
                                           Language{"", 1}));

}  // namespace
}  // namespace runtime_testing
