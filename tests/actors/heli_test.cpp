// The helicopter: hovering over the commando and swaying about his x, its drops, its rotor,
// the rotor sound restarted when it ends, and its end under the commando's bullets.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "actors/heli_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::Bullet;
using commando::heliMc;

constexpr const char* kRotor = "sesler/madde/35.mp3";
constexpr const char* kScream = "sesler/orvel/01.mp3";

class HeliTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        world(3);
        ticks(2);
    }
    // As the scripts make one: alive, into heliContainer, then placed.
    std::shared_ptr<heliMc> fly(double x, double y) {
        auto heli = std::dynamic_pointer_cast<heliMc>(pf::art::library().create("heliMc"));
        heli->isDead = false;
        level->heliContainer->addChild(heli);
        heli->setPosition(x, y);
        level->roster[commando::Kind::heli] = heli;
        return heli;
    }
    // The health frame the trace gives the helicopter.
    int tracedHealth() const {
        nlohmann::json out;
        app->trace(out);
        for (const auto& actor : out["actors"]) {
            if (actor["kind"] == "heliMc") return actor["health"].get<int>();
        }
        return 0;
    }
    bool inContainer(const heliMc& heli) const {
        return heli.parent() == level->heliContainer.get();
    }
};

TEST_F(HeliTest, SettlesAboveTheCommandoAndSwaysAboutHisX) {
    auto heli = fly(3000, 0);
    ticks(60);
    // Sinking 10 a frame into the band 300 above him, flying 8 a frame toward him.
    EXPECT_EQ(heli->y(), kHeroY - 300);
    EXPECT_EQ(heli->x(), 3000 - 60 * 8);
    EXPECT_EQ(heli->scaleX(), 1) << "its art faces left at scale 1";

    // It stops once it has reached his x and stays there while he stands.
    ticks(190);
    EXPECT_EQ(heli->x(), hero().x());
    ticks(20);
    EXPECT_EQ(heli->x(), hero().x());

    // Within 100 of him it neither turns nor moves on; beyond that it comes after him.
    hero().setX(1050);
    ticks(20);
    EXPECT_EQ(heli->x(), 1000);
    EXPECT_EQ(heli->scaleX(), 1);
    hero().setX(1200);
    ticks(1);
    EXPECT_EQ(heli->scaleX(), -1);
    EXPECT_EQ(heli->x(), 1008);
    ticks(40);
    EXPECT_EQ(heli->x(), 1200);
    EXPECT_EQ(heli->y(), kHeroY - 300);
}

TEST_F(HeliTest, AForcedKillLeavesItInItsContainerFlyingAndKillingByItsRotor) {
    auto heli = fly(3000, 0);
    ticks(1);
    heli->isDead = true;  // as level 3's script does
    ticks(30);
    EXPECT_TRUE(inContainer(*heli));
    EXPECT_TRUE(heli->visible());
    EXPECT_EQ(heli->x(), 3000 - 31 * 8);

    // The rotor sits a little above its origin: put it through his body.
    mark();
    heli->setPosition(hero().x(), hero().y() + 50);
    ticks(1);
    EXPECT_TRUE(hero().isDead);
    EXPECT_FALSE(hero().visible());
    ASSERT_NE(heli->blood, nullptr);
    EXPECT_EQ(heli->blood->parent(), level->myBackground.get());
    EXPECT_EQ(heli->blood->x(), hero().x());
    EXPECT_EQ(heli->blood->y(), hero().y());
    EXPECT_EQ(plays(kScream), 1);

    // A hidden commando is not killed again.
    const auto firstBlood = heli->blood;
    heli->setPosition(hero().x(), hero().y() + 50);
    ticks(3);
    EXPECT_EQ(heli->blood, firstBlood);
    EXPECT_EQ(plays(kScream), 1);
    EXPECT_EQ(level->lostCalls, 1);
    EXPECT_TRUE(inContainer(*heli));
}

TEST_F(HeliTest, DropsFallStraightDownFromBelowIt) {
    auto heli = fly(3000, 0);
    std::map<const Bullet*, double> lastY;
    int drops = 0;
    for (int frame = 0; frame < 900 && drops < 3; ++frame) {
        const double hx = heli->x();
        const double hy = heli->y();
        ticks(1);
        for (const auto& child : level->bulletContainer->children()) {
            const auto* b = dynamic_cast<const Bullet*>(child.get());
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->name(), "heliBullet");
            // A drop first moves in the frame after it was made.
            if (b->range == 0) {
                ++drops;
                // From where the helicopter stood when the frame began, 100 below it.
                EXPECT_EQ(b->x(), hx);
                EXPECT_EQ(b->y(), hy + 100);
                EXPECT_EQ(b->range, 0);
            } else {
                EXPECT_EQ(b->y(), lastY[b] + 30);
            }
            lastY[b] = b->y();
        }
    }
    EXPECT_EQ(drops, 3);
}

TEST_F(HeliTest, TheRotorStartsAgainWhenItEndsUntilItIsShotDown) {
    auto heli = fly(3000, 0);
    std::set<int> rotors;
    for (int frame = 0; frame < 100; ++frame) {
        ticks(1);
        int playing = 0;
        for (const auto& [voice, v] : sound->voices) {
            if (sound->paths[v.sound] != kRotor) continue;
            ++playing;
            rotors.insert(voice);
        }
        ASSERT_EQ(playing, 1) << "frame " << frame;
    }
    EXPECT_EQ(rotors.size(), 4u);  // a second each: the sound backend's length

    level->heliContainer->removeChild(heli.get());
    ticks(40);
    for (const auto& [voice, v] : sound->voices) EXPECT_NE(sound->paths[v.sound], kRotor);
}

TEST_F(HeliTest, TheCommandosBulletsWoundItFrameByFrameAndTheLastOneBringsItDown) {
    auto heli = fly(3000, 0);
    ticks(40);
    ASSERT_NE(heli->health, nullptr);
    const int frames = heli->health->totalFrames();
    int shots = 0;
    for (int frame = 0; frame < 100 && inContainer(*heli); ++frame) {
        if (level->bulletContainer->numChildren() == 0) {
            auto bullet = std::make_shared<Bullet>();
            bullet->setName("comBullet");
            level->bulletContainer->addChild(bullet);
            bullet->setPosition(heli->x(), heli->y());
            ++shots;
        }
        ticks(1);
        const bool consumed = level->bulletContainer->numChildren() == 0;
        if (consumed && inContainer(*heli)) {
            EXPECT_EQ(heli->health->currentFrame(), shots + 1);
            EXPECT_EQ(tracedHealth(), shots + 1);
        }
    }
    EXPECT_EQ(shots, frames);
    EXPECT_FALSE(inContainer(*heli));
    EXPECT_TRUE(heli->isDead);
    EXPECT_FALSE(heli->visible());
    ASSERT_NE(level->slots.boom, nullptr);

    // Its behaviour ends with it.
    const double x = heli->x();
    const double y = heli->y();
    ticks(20);
    EXPECT_EQ(heli->x(), x);
    EXPECT_EQ(heli->y(), y);
}

}  // namespace
}  // namespace actors_testing
