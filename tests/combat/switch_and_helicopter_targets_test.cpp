// What only some levels shoot at: level 2's gate switches and the helicopter's body.
#include <gtest/gtest.h>

#include "platform/art/art_error.h"
#include "runtime/props/gate_switch.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

// Shared by the real switch and the plain clip that takes its name, so both have the frames the
// cases use, 1 to 25.
constexpr int kSwitchFrames = 30;

// A switch of 60 x 120 on the given frame, set to open "gate" as the map sets it.
std::shared_ptr<commando::GateSwitch> gateSwitch(const std::string& name, int frame) {
    auto s = std::make_shared<commando::GateSwitch>();
    s->addChild(box("art", 0, 0, 60, 120));
    s->setName(name);
    s->setTotalFrames(kSwitchFrames);
    s->gotoAndStop(frame);
    pf::art::MapObject placed;
    placed.name = name;
    placed.texts["gate"] = "gate";
    s->configure(placed);
    return s;
}

class SwitchTest : public CombatTest {
  protected:
    // Found by name as a plain clip, so it serves both a real switch and a mere namesake. The
    // result isn't checked for null: "dm1" must already be on the background.
    pf::Clip& dm1() { return *level->myBackground->childAs<pf::Clip>("dm1"); }
    // `frame` applies to dm1 alone. dm2 stays on frame 1 about a thousand units further right, out
    // of the way of shots at x 3035.
    void withSwitches(int frame) {
        field(2, 1, 1);
        level->addProp(gateSwitch("dm1", frame), 2970, 400);
        level->addProp(gateSwitch("dm2", 1), 4000, 400);
    }
};

// From frame 20 one hit moves the switch on to 21 and leaves it playing. The switch spends the
// bullet, so the barrel behind stays whole.
TEST_F(SwitchTest, TheCommandosShotThrowsAnArmedSwitchAndPuffs) {
    withSwitches(20);
    untilPassesRun();
    auto b = shot(3035, 520);  // over the switch and the barrel behind it
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_EQ(dm1().currentFrame(), 21);
    EXPECT_TRUE(dm1().isPlaying());
    ASSERT_NE(level->slots.puf, nullptr);
    // The puff is placed from the middle of the 60 x 120 box, 30 left and 90 up: x 2970 + 30 - 30
    // = 2970, y 400 + 60 - 90 = 370.
    EXPECT_EQ(level->slots.puf->x(), 2970 + 30 - 30);
    EXPECT_EQ(level->slots.puf->y(), 400 + 60 - 90);
    EXPECT_TRUE(level->myBackground->getChildByName("barrel_1")->visible());
    EXPECT_EQ(cries() + blasts(), 0);
}

TEST(GateSwitchSettings, ASwitchWithoutItsGateNamesTheMapObject) {
    pf::art::MapObject placed;
    placed.id = 45;
    placed.name = "dm1";
    placed.symbol = "gateSwitchMc";
    commando::GateSwitch lever;
    try {
        lever.configure(placed);
        FAIL() << "configured without its gate";
    } catch (const pf::art::ArtError& e) {
        EXPECT_STREQ(e.what(),
                     "map object 45 'dm1' (gateSwitchMc): needs the text property \"gate\"");
    }
}

struct PassedBy {
    int frame;
    const char* bullet;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PassedBy. An empty
// bullet name is printed as "unnamed".
void PrintTo(const PassedBy& p, std::ostream* os) {
    *os << (*p.bullet ? p.bullet : "unnamed") << " at frame " << p.frame;
}

class SwitchPassTest : public SwitchTest, public ::testing::WithParamInterface<PassedBy> {};

// The bullet is spent here too, but on the barrel: the switch keeps its frame and no puff appears.
TEST_P(SwitchPassTest, AThrownSwitchOrAnEnemyBulletGoesOnToTheBarrel) {
    withSwitches(GetParam().frame);
    untilPassesRun();
    auto b = shot(3035, 520, GetParam().bullet);
    ticks(1);
    EXPECT_FALSE(inFlight(b));
    EXPECT_FALSE(level->myBackground->getChildByName("barrel_1")->visible());
    EXPECT_EQ(level->slots.puf, nullptr);
    EXPECT_EQ(dm1().currentFrame(), GetParam().frame);
}

// Frames 21 and 25 are past the throw. Frame 20 is the one the commando's shot does throw, so with
// "heliBullet" there the bullet's name makes the difference.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchPassTest,
                         ::testing::Values(PassedBy{21, "comBullet"}, PassedBy{25, "comBullet"},
                                           PassedBy{1, ""}, PassedBy{20, "heliBullet"}));

// Name, place, size and frame match the armed switch and only the type differs, so the bullet goes
// on to the barrel.
TEST_F(SwitchTest, AClipOfTheNameWithoutTheClassIsNoSwitch) {
    field(2, 1, 1, [](CombatLevel& l) {
        auto plain = obstacle("dm1", 2970, 400, 60, 120);
        plain->setTotalFrames(kSwitchFrames);
        plain->gotoAndStop(20);
        l.add(plain);
    });
    untilPassesRun();
    shot(3035, 520);
    ticks(1);
    EXPECT_EQ(dm1().currentFrame(), 20);
    EXPECT_FALSE(level->myBackground->getChildByName("barrel_1")->visible());
}

// A helicopter as the bullet pass sees it: a body `heliInto` with its hit counter inside.
FigurePtr helicopter(double x, double y, int frames, int frame) {
    auto heli = std::make_shared<Figure>();
    auto body = std::make_shared<pf::Clip>();
    body->setName("heliInto");
    body->addChild(box("hull", -150, -60, 300, 120));
    body->addChild(healthClip(frames, frame));
    heli->addChild(body);
    heli->setPosition(x, y);
    return heli;
}

class HeliTest : public CombatTest {
  protected:
    // The helicopter goes into both the roster and heliContainer, since one outside that container
    // is passed by. The returned pointer keeps it alive for checks after it is taken off the
    // stage.
    FigurePtr fly(int number, int frames, int frame) {
        field(number);
        level->roster[commando::Kind::heli] = helicopter(2000, 200, frames, frame);
        level->heliContainer->addChild(level->roster[commando::Kind::heli]);
        return level->roster[commando::Kind::heli];
    }
    pf::Clip& health() {
        return *level->roster[commando::Kind::heli]
                    ->childAs<pf::Clip>("heliInto")
                    ->childAs<pf::Clip>("health");
    }
};

TEST_F(HeliTest, AHitWoundsAndTheLastFrameBlowsItUp) {
    auto heli = fly(3, 3, 1);
    // Mirrored so that the -1 expected below can't be mistaken for a default scale of 1.
    heli->setScaleX(-1);
    untilPassesRun();
    shot(2010, 210);
    ticks(1);
    EXPECT_EQ(health().currentFrame(), 2);
    ASSERT_NE(level->slots.kan, nullptr);
    EXPECT_EQ(level->slots.kan->x(), 2010);
    EXPECT_EQ(level->slots.kan->scaleX(), -1);
    EXPECT_EQ(cries(), 1);
    ticks(1);
    shot(2010, 210, "");  // an enemy's bullet hurts it alike
    ticks(1);
    EXPECT_EQ(health().currentFrame(), 3);
    ticks(1);
    shot(2010, 210);
    ticks(1);
    EXPECT_TRUE(heli->isDead);
    EXPECT_FALSE(heli->visible());
    EXPECT_EQ(heli->parent(), nullptr);
    ASSERT_NE(level->slots.boom, nullptr);
    // The blast sits at the helicopter's own position, not at the bullet's 2010, 210. With three
    // health frames, hits one and two step 1 to 2 to 3 and each adds a cry; the third destroys it
    // without one.
    EXPECT_EQ(level->slots.boom->x(), 2000);
    EXPECT_EQ(level->slots.boom->y(), 200);
    EXPECT_EQ(cries(), 2);
}

TEST_F(HeliTest, OneMarkedDeadButLeftInItsContainerStillTakesHits) {
    // Already on the last of two health frames, so a single hit is enough to remove it. isDead is
    // set beforehand, which leaves the lost parent and the blast as the evidence.
    auto heli = fly(3, 2, 2);
    heli->isDead = true;
    heli->setVisible(false);
    untilPassesRun();
    shot(2010, 210);
    ticks(1);
    EXPECT_EQ(heli->parent(), nullptr);
    EXPECT_NE(level->slots.boom, nullptr);
}

struct OwnShot {
    int level;
    bool hurts;
};

void PrintTo(const OwnShot& o, std::ostream* os) {
    *os << "level " << o.level;
}

class HeliOwnShotTest : public HeliTest, public ::testing::WithParamInterface<OwnShot> {};

TEST_P(HeliOwnShotTest, ItsOwnBulletsHurtItOnlyInLevelEleven) {
    fly(GetParam().level, 3, 1);
    untilPassesRun();
    auto b = shot(2010, 210, "heliBullet");
    ticks(1);
    EXPECT_EQ(health().currentFrame(), GetParam().hurts ? 2 : 1);
    // The two checks go together: a bullet that hurts is spent, and one that doesn't is still in
    // flight.
    EXPECT_EQ(inFlight(b), !GetParam().hurts);
}

INSTANTIATE_TEST_SUITE_P(Levels, HeliOwnShotTest,
                         ::testing::Values(OwnShot{2, false}, OwnShot{3, false}, OwnShot{10, false},
                                           OwnShot{11, true}));

TEST_F(HeliTest, ALevelWithoutTheHelicopterStepLetsBulletsThrough) {
    field(1);
    // Set up by hand rather than through fly(), with the helicopter on the background. The roster
    // entry is still needed, because health() looks it up there.
    level->roster[commando::Kind::heli] = helicopter(2000, 200, 3, 1);
    level->myBackground->addChild(level->roster[commando::Kind::heli]);
    untilPassesRun();
    auto b = shot(2010, 210);
    ticks(1);
    EXPECT_TRUE(inFlight(b));
    EXPECT_EQ(health().currentFrame(), 1);
}

TEST_F(HeliTest, AHelicopterOutOfItsContainerIsPassedBy) {
    auto heli = fly(3, 3, 1);
    // It stays in the roster and level 3 does handle helicopters, so only the change of parent
    // lets the bullet through.
    level->heliContainer->removeChild(heli.get());
    level->myBackground->addChild(heli);
    untilPassesRun();
    auto b = shot(2010, 210);
    ticks(1);
    EXPECT_TRUE(inFlight(b));
}

}  // namespace
}  // namespace combat_testing
