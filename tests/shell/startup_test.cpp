// Start-up: the save defaults, typed and damaged records, language frames, device events.
#include <fstream>
#include <limits>

#include "platform/store_value_reading.h"

#include "tests/shell/shell_fixture.h"

namespace {

using shell_tests::ShellTest;

TEST_F(ShellTest, FirstStartWritesEachDefaultWithItsOwnFlushAndArmsCardOne) {
    start();
    auto s = save();
    // Seven is the text key simdikiBolum plus the six whole numbers in the map below, one flush
    // for each.
    EXPECT_EQ(s->flushCount(), 7);
    EXPECT_EQ(s->getText("simdikiBolum", ""), "bolum_01");
    const std::map<std::string, int64_t> whole = {{"bolumNo", 1},  {"barrelNo", 6},
                                                  {"blockNo", 29}, {"checkPoint", 1},
                                                  {"score", 0},    {"best", 0}};
    for (const auto& [key, value] : whole) {
        ASSERT_NE(s->get(key), nullptr) << key;
        // std::get throws on any other stored type, so this also checks that each number is held
        // as an int64_t and not as a double or text.
        EXPECT_EQ(std::get<int64_t>(*s->get(key)), value) << key;
    }
    EXPECT_EQ(armedCards(), std::vector<int>{1});
    EXPECT_EQ(card(1).currentFrame(), 2);
    EXPECT_EQ(card(2).currentFrame(), 1);
    EXPECT_EQ(strip().x(), 0);
    // The defaults reached the disk: a new session reads them back.
    pf::SharedObject::closeAll();
    EXPECT_EQ(save()->getInt("blockNo", -1), 29);
}

TEST_F(ShellTest, AFullRecordIsLeftAsItIs) {
    startWithBolumNo(int64_t{7});
    EXPECT_EQ(save()->flushCount(), 0);
    // The fixture stored 1 here while the default is 6, so a default written over an existing key
    // would show.
    EXPECT_EQ(save()->getInt("barrelNo", -1), 1);
    EXPECT_EQ(armedCards(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(card(n).currentFrame(), n <= 7 ? 2 : 1) << n;
}

TEST_F(ShellTest, OnlyAbsentAndNullKeysGetTheirDefaults) {
    auto s = save();
    s->set("simdikiBolum", std::string("bolum_04"));
    s->set("bolumNo", pf::StoreValue{});  // null
    s->set("barrelNo", std::string("many"));
    s->set("score", 12.5);
    start();
    // Three of the seven keys hold a value, so four defaults are written. The null bolumNo counts
    // as absent, while the text in barrelNo stays although its default is a number.
    EXPECT_EQ(s->flushCount(), 4);  // bolumNo, blockNo, checkPoint, best
    EXPECT_EQ(std::get<int64_t>(*s->get("bolumNo")), 1);
    EXPECT_EQ(std::get<std::string>(*s->get("simdikiBolum")), "bolum_04");
    EXPECT_EQ(std::get<std::string>(*s->get("barrelNo")), "many");
    EXPECT_EQ(std::get<double>(*s->get("score")), 12.5);
}

TEST_F(ShellTest, EveryReaderCopesWithTheTypeBolumNoWasStoredAs) {
    // Text that holds a number counts as that number and a fraction is cut off, so 7.9 arms seven
    // cards. Text that is no number, zero and negative values still arm card one.
    const std::vector<std::pair<pf::StoreValue, int>> cases = {
        {std::string("7"), 7},
        {7.0, 7},
        {7.9, 7},
        {std::string("3.0"), 3},
        {std::string("seven"), 1},
        {int64_t{0}, 1},
        {int64_t{-4}, 1},
        {std::numeric_limits<int64_t>::min(), 1}};
    for (const auto& [value, cardsArmed] : cases) {
        SCOPED_TRACE(pf::storeValueAsText(value).value_or("?"));
        // gtest has already run SetUp once, so each case first tears that down and then gets a
        // fresh app and an empty save folder.
        TearDown();
        SetUp();
        startWithBolumNo(value);
        EXPECT_EQ(static_cast<int>(armedCards().size()), cardsArmed);
        EXPECT_EQ(save()->flushCount(), 0);
        EXPECT_EQ(*save()->get("bolumNo"), value);  // kept, type and all
        // The level select's animation reads it the same way.
        toLevelSelect();
        EXPECT_EQ(static_cast<int>(armedCards().size()), cardsArmed);
    }
}

TEST_F(ShellTest, ADamagedSaveFileIsSetAsideAndTheGameStartsAsOnAnEmptyStore) {
    {
        std::ofstream out(folder / "vornData.json", std::ios::binary);
        // The text breaks off inside a key. Its bolumNo of 9 could still be made out, but the
        // checks below expect one armed card, so nothing is taken from a damaged record.
        out << "{\"bolumNo\": 9, \"simdiki";
    }
    start();
    EXPECT_EQ(save()->flushCount(), 7);
    EXPECT_EQ(armedCards(), std::vector<int>{1});
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_GE(files, 2);  // the new record and the damaged one beside it
}

TEST_F(ShellTest, LanguageClipsShowTheFrameOfTheDeviceLanguage) {
    // Codes must match exactly: "pt" gives frame 7, but "PT" and "pt-BR" match nothing and fall
    // back to frame 1, as the empty code does.
    const std::vector<std::pair<std::string, int>> cases = {
        {"en", 1}, {"tr", 2}, {"de", 3}, {"fr", 4}, {"it", 5}, {"es", 6},
        {"pt", 7}, {"ru", 8}, {"", 1},   {"xx", 1}, {"PT", 1}, {"pt-BR", 1}};
    for (const auto& [code, frame] : cases) {
        SCOPED_TRACE("language '" + code + "'");
        TearDown();
        SetUp();
        // This replaces app, so the language has to be set after it; set earlier, it would go to
        // the app that is thrown away.
        withoutModules();  // the loading clip stays up
        app->device().setLanguage(code);
        start();
        for (const char* name : {"but_play", "but_exit", "levels", "but_back"}) {
            EXPECT_EQ(child(name).currentFrame(), frame) << name;
            EXPECT_FALSE(child(name).isPlaying()) << name;
        }
        // The loading clip follows the same table.
        tap(child("but_exit"));
        ASSERT_TRUE(traced()["loading"].get<bool>());
        pf::Clip* loading = topClip();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->currentFrame(), frame);
    }
}

TEST_F(ShellTest, OnArmTheShellMutesAndRestoresTheGlobalVolume) {
    start();
    // Moving the strip off its starting place lets the check at the end catch a shell that goes
    // back to the menu when it is activated again.
    toLevelSelect();
    app->deactivate();
    app->tick();
    EXPECT_EQ(app->globalVolume(), 0);
    app->activate();
    app->tick();
    EXPECT_EQ(app->globalVolume(), 1);
    EXPECT_EQ(strip().x(), -1600);
    EXPECT_FALSE(traced()["loading"].get<bool>());
}

TEST_F(ShellTest, OnAnotherArchitectureTheShellListensToNoDeviceEvent) {
    // start() makes the shell, so the architecture has to be in place before it.
    app->device().setCpuArchitecture("x86_64");
    start();
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::activate));
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::deactivate));
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::keyDown));
    app->deactivate();
    app->tick();
    EXPECT_EQ(app->globalVolume(), 1);
}

TEST_F(ShellTest, StartUpLoadsItsTwoSounds) {
    start();
    const std::vector<std::string> expected = {"sesler/game/01.mp3", "sesler/madde/18.mp3"};
    // Stops the test before the two indexes below could run past the list. The order is checked
    // too: game/01.mp3 comes first.
    ASSERT_GE(sound->paths.size(), 2u);
    EXPECT_NE(sound->paths[0].find(expected[0]), std::string::npos) << sound->paths[0];
    EXPECT_NE(sound->paths[1].find(expected[1]), std::string::npos) << sound->paths[1];
}

}  // namespace
