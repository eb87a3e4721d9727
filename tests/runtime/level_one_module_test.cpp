// Level 1's module, loaded by the real loader from its map and run headless.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/art/library.h"
#include "runtime/effects/explosion.h"
#include "tests/runtime/module_fixture.h"
#include "tests/support/traced_run.h"

namespace runtime_testing {
namespace {

using commando::Figure;

// Opens the first level's real module before each test and checks the running result from outside:
// its music, the pieces its map must hold, the ground under its figures, one death and a second
// opening. `drop` adds figures beside the commando, `ticks` lets them fall, and `standing`
// together with an unchanged y tells that they have come to rest. The tests share the `level`
// pointer that `open` sets; it points into the loader's content and is good only until that is
// unloaded.
class LevelOneTest : public ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // A fatal failure here keeps the test body from running, so the tests use `level` without
        // a null check.
        ASSERT_TRUE(open("bolum_01")) << loadError;
    }
    // A figure as a script spawns one: made, added to insContainer, then placed.
    std::shared_ptr<Figure> drop(double x, double y) {
        auto f = std::make_shared<Figure>(pf::art::library(), "commandoMc");
        level->insContainer->addChild(f);
        f->setPosition(x, y);
        return f;
    }
    // Leaves out `grounded`, which is false for a figure at rest on any block but the last. A
    // figure just moved off its block still has gravity 0, so the tests also compare y across a
    // frame.
    static bool standing(const Figure& f) { return f.gravity == 0 && !f.isDead; }
};

TEST_F(LevelOneTest, OpensWithMusicAndTheCommandoStandingOnTheGround) {
    // The level loads many sounds but plays only the music at first, so the one voice must be it.
    ASSERT_EQ(sound->voices.size(), 1u);
    const auto& music = sound->voices.begin()->second;
    EXPECT_EQ(sound->paths[music.sound].rfind("sesler/backSound/", 0), 0u);
    EXPECT_TRUE(level->sounds.backSoundChannel->playing());

    ticks(60);
    const Figure& hero = *level->commando;
    EXPECT_EQ(level->insContainer->getChildAt(0), &hero);
    EXPECT_EQ(hero.name(), "commando");
    const double y = hero.y();
    for (int i = 0; i < 5; ++i) {
        ticks(1);
        EXPECT_TRUE(standing(hero));
        EXPECT_EQ(hero.y(), y);
    }
    // On the floor, inside the view.
    EXPECT_GT(y, 0);
    // His origin rests 100 above the surface he stands on, so y + 100 is the ground, which must
    // lie above the view's bottom edge at 900.
    EXPECT_LT(hero.y() + 100, 900);
    EXPECT_TRUE(hero.visible());
}

TEST_F(LevelOneTest, TheMapHoldsWhatTheLevelNeeds) {
    auto record = pf::SharedObject::getLocal("vornData", "/");
    // A count the level never wrote reads as -1 and fails too.
    EXPECT_EQ(record->getInt("barrelNo", -1), 2);
    EXPECT_EQ(record->getInt("blockNo", -1), 23);

    const auto& world = *level->myBackground;
    auto numbered = [&](const std::string& prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            const auto* piece = world.getChildByName(prefix + std::to_string(n));
            // The assertion returns from the lambda only: a missing barrel ends the barrel check,
            // and the blocks are still checked.
            ASSERT_NE(piece, nullptr) << prefix << n;
            // Its origin is its top-left corner.
            const pf::Rect r = piece->getBounds(&world);
            EXPECT_EQ(r.left, piece->x()) << prefix << n;
            EXPECT_EQ(r.top, piece->y()) << prefix << n;
        }
        // The numbering must stop at the count: with 23 blocks, a `block_24` on the map would lie
        // outside the level's loops.
        EXPECT_EQ(world.getChildByName(prefix + std::to_string(count + 1)), nullptr);
    };
    numbered("barrel_", level->total_barrel);
    numbered("block_", level->total_block);

    for (const char* hint : {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"}) {
        const auto* clip = world.childAs<pf::Clip>(hint);
        ASSERT_NE(clip, nullptr) << hint;
        EXPECT_EQ(clip->totalFrames(), 8) << hint;
        EXPECT_EQ(clip->currentFrame(), 1) << hint;  // the device speaks English
    }
    ASSERT_NE(level->placed.joystick, nullptr);
    EXPECT_NE(level->placed.joystick->getChildByName("knob"), nullptr);
    EXPECT_NE(level->placed.jumpBut, nullptr);
    EXPECT_NE(level->placed.shootBut, nullptr);
    EXPECT_NE(level->placed.oklar, nullptr);
    EXPECT_NE(level->placed._ortala, nullptr);
    // The world lies under the controls.
    EXPECT_EQ(level->getChildAt(0), level->myBackground.get());
    EXPECT_GT(level->controls.myBackgroundFirstWidth, 10600);
}

// Every place the script spawns an enemy, and every stretch of the way there, has ground that
// catches a figure falling onto it.
TEST_F(LevelOneTest, GroundUnderEverySpawnAndAlongTheWholeWay) {
    const std::vector<pf::Point> spawns = {{3900, 0},   {5566, 150}, {5000, 550},
                                           {5800, 550}, {7400, 400}, {6420, -50},
                                           {8500, 570}, {8970, 150}, {10550, 150}};
    std::vector<std::shared_ptr<Figure>> figures;
    for (const auto& p : spawns) figures.push_back(drop(p.x, p.y));
    // Columns stand 250 apart from x 100; the last is 10600, since 10850 passes the limit. With
    // the nine spawn points that makes 52 figures.
    for (double x = 100; x <= 10800; x += 250) figures.push_back(drop(x, 0));
    ticks(90);
    for (const auto& f : figures) {
        const double y = f->y();
        ticks(1);
        EXPECT_TRUE(standing(*f) && f->y() == y && y + 100 <= 900)
            << "nothing to stand on under x " << f->x() << " (y " << f->y() << ")";
    }
}

// Only the last block leaves `grounded` true, so a figure walking off it starts to fall a
// frame later than off any other: the first crate (block 12) against the top of the last
// stack (block 23).
TEST_F(LevelOneTest, OffTheLastBlockTheFallStartsAFrameLater) {
    struct Perch {
        const char* block;
        bool grounded;
        // Passes in which y holds after he has left the block, before the first one that moves
        // him.
        int stillPasses;
    };
    for (const Perch& perch : {Perch{"block_12", false, 1}, Perch{"block_23", true, 2}}) {
        SCOPED_TRACE(perch.block);
        const auto* crate = level->myBackground->getChildByName(perch.block);
        ASSERT_NE(crate, nullptr);
        // Starts 50 above his resting place: top - 150 against top - 100.
        auto f = drop(crate->x() + crate->width() / 2, crate->y() - 150);
        ticks(30);
        EXPECT_EQ(f->y(), crate->y() - 100);  // half the feet box above the top
        EXPECT_EQ(f->gravity, 0);
        EXPECT_EQ(f->grounded, perch.grounded);

        f->setX(crate->x() + crate->width() + 40);
        const double y = f->y();
        // Off block_12 the one still pass only raises gravity from 0 to 1, and the next moves him
        // by that 1. Off block_23 a pass goes first to the `grounded` left true, so y holds for
        // two.
        for (int pass = 0; pass < perch.stillPasses; ++pass) {
            ticks(1);
            EXPECT_EQ(f->y(), y);
        }
        ticks(1);
        EXPECT_EQ(f->y(), y + 1);
    }
}

TEST_F(LevelOneTest, ABarrelShotBesideTheCommandoKillsHimInHisNextPass) {
    ticks(40);
    Figure& hero = *level->commando;
    auto* barrel = level->myBackground->getChildByName("barrel_2");
    hero.setPosition(barrel->x() - 50, barrel->y());
    // Lets him settle at the new place, so that the blast alone can account for what follows.
    ticks(40);
    ASSERT_TRUE(standing(hero));

    // What the bullet pass does after the world step.
    barrel->setVisible(false);
    auto boom = commando::makeBoom();
    level->myBackground->addChild(boom);
    boom->setPosition(barrel->x() + barrel->width() / 2, barrel->y() + barrel->height() / 2);
    level->slots.boom = boom;
    // Placing the blast decides nothing by itself; the loss comes with his pass in the tick below.
    EXPECT_FALSE(level->youLost);

    ticks(1);
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(hero.visible());
    // He has left the display list but is still read through `hero`, so something besides his
    // parent must keep him alive.
    EXPECT_EQ(hero.parent(), nullptr);
    EXPECT_NE(level->slots.boom, boom);
    EXPECT_FALSE(level->controls.allowWalking);
    EXPECT_TRUE(level->youLost);
}

TEST_F(LevelOneTest, EachFrameTracesTheFiguresAndTheOutcome) {
    const auto frames = testing_support::tracedRun(*app, 3);
    EXPECT_EQ(frames.size(), 3u);
    for (const auto& frame : frames) {
        // `at` throws on a missing key, which fails the test just as a wrong value does.
        const auto& traced = frame.at("level");
        EXPECT_EQ(traced.at("commando").at("name"), "commando");
        for (const char* field : {"x", "y", "gravity", "grounded", "isDead", "visible"}) {
            EXPECT_TRUE(traced.at("commando").contains(field)) << field;
        }
        EXPECT_EQ(traced.at("insContainer").size(), 1u);
        EXPECT_EQ(traced.at("youWon"), false);
        EXPECT_EQ(traced.at("youLost"), false);
        EXPECT_EQ(traced.at("allowWalking"), true);
        EXPECT_EQ(traced.at("gameClosed"), false);
        EXPECT_TRUE(traced.at("boom").is_null());
    }
}

TEST_F(LevelOneTest, AReplayStartsFromTheDeclaredValues) {
    // Each value is moved away from its declared one, so anything carried over into the second
    // opening shows.
    level->weapon.rifleMaxBullet = 3;
    level->controls.jumpSay = 2;
    level->controls.allowWalking = false;
    level->youLost = true;
    level->slots.boom = std::make_shared<pf::Clip>();
    // From here `level` must not be used until `open` sets it again.
    loader->unload();
    ticks(1);
    EXPECT_EQ(app->frameHandlerCount(), 0u);
    EXPECT_TRUE(sound->voices.empty());

    ASSERT_TRUE(open("bolum_01")) << loadError;
    EXPECT_EQ(level->weapon.rifleMaxBullet, 20);
    EXPECT_EQ(level->controls.jumpSay, 0);
    EXPECT_TRUE(level->controls.allowWalking);
    EXPECT_TRUE(level->controls.kolAllow_commando);
    EXPECT_TRUE(level->quit.quitFinished);
    EXPECT_FALSE(level->youWon || level->youLost || level->gameClosed);
    EXPECT_EQ(level->slots.boom, nullptr);
    EXPECT_EQ(level->roster[commando::Kind::terror], nullptr);
    // One voice, not two: the first opening's music did not carry on under the second's.
    EXPECT_EQ(sound->voices.size(), 1u);
}

}  // namespace
}  // namespace runtime_testing
