// A bomb thrower in level 1's real module, loaded by the real loader and run headless: his
// bombs fly at the commando, come down on the map's ground and explode there at range 30,
// all of it read back from the trace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "actors/bomber_terror_mc.h"
#include "platform/art/library.h"
#include "tests/runtime/module_fixture.h"
#include "tests/support/traced_run.h"

namespace actors_testing {
namespace {

// Level 1's ground: the top of its floor blocks.
constexpr double kGround = 720;

class LevelOneBombsTest : public runtime_testing::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ASSERT_TRUE(open("bolum_01")) << loadError;
        ticks(30);
    }
};

TEST_F(LevelOneBombsTest, TheBombThrowersBombsComeDownOnTheGroundAndExplodeAtRange30) {
    // As a script spawns him: made, added, then placed, far right of the commando.
    auto man = std::dynamic_pointer_cast<commando::bomberTerrorMc>(
        pf::art::library().create("bomberTerrorMc"));
    ASSERT_NE(man, nullptr);
    level->insContainer->addChild(man);
    man->setPosition(3000, 400);
    level->roster[commando::Kind::bomberTerror] = man;

    const auto frames = testing_support::tracedRun(*app, 600);
    // The first bomb is the oldest child of the bomb container for as long as it flies: the
    // entry whose range goes up by one a frame from its throw.
    std::vector<nlohmann::json> flight;
    size_t end = 0;
    for (size_t i = 0; i < frames.size() && end == 0; ++i) {
        const auto& bombs = frames[i].at("bombs");
        const int expected = flight.empty() ? 0 : flight.back().at("range").get<int>() + 1;
        if (!bombs.empty() && bombs[0].at("range") == expected) {
            flight.push_back(bombs[0]);
        } else if (!flight.empty()) {
            end = i;
        }
    }
    bool traced = false;
    for (const auto& actor : frames[end].at("actors")) {
        if (actor.at("kind") != "bomberTerrorMc") continue;
        traced = true;
        EXPECT_EQ(actor.at("name"), "bomberTerror");
        EXPECT_EQ(actor.at("scaleX"), -1) << "turned to the commando on his left";
        EXPECT_EQ(actor.at("isDead"), false);
    }
    EXPECT_TRUE(traced);

    const auto& first = flight.front();
    EXPECT_EQ(first.at("range"), 0);
    EXPECT_EQ(first.at("force"), 30);
    EXPECT_EQ(first.at("x"), 3000 - 114);
    // Sideways toward the commando until it lands, then at rest on the ground: the floor
    // block under it is not the last block tested, so `grounded` does not stay set and it
    // settles back by a unit every other frame.
    size_t landed = 0;
    for (size_t i = 1; i < flight.size(); ++i) {
        const double dx = flight[i].at("x").get<double>() - flight[i - 1].at("x").get<double>();
        EXPECT_EQ(dx, -flight[i].at("force").get<double>());
        if (landed == 0 && flight[i].at("force") == 0) landed = i;
    }
    ASSERT_GT(landed, 0u);
    const auto probe = pf::art::library().create("bombaMc");
    const double below = probe->getBounds(probe.get()).bottom;
    for (size_t i = landed; i < flight.size(); ++i) {
        const double bottom = flight[i].at("y").get<double>() + below;
        EXPECT_NEAR(bottom, kGround, 1.5) << "frame " << i;
        EXPECT_EQ(flight[i].at("x"), flight[landed].at("x"));
    }
    EXPECT_GE(flight.back().at("range").get<int>(), 29);
    // The bomb pass's explosion, in the frame the bomb went.
    EXPECT_EQ(frames[end].at("level").at("boom"), 1);
}

}  // namespace
}  // namespace actors_testing
