// The first level's module, loaded by the real loader: its first wave of enemies arrives, sets
// itself up, and fights the commando until he falls; they go on behind the lost panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "actors/bullet.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/terror_mc.h"
#include "tests/runtime/module_fixture.h"

namespace actors_testing {
namespace {

class LevelOneWaveTest : public runtime_testing::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ASSERT_TRUE(open("bolum_01")) << loadError;
        ticks(60);  // he lands
    }
    int until(const std::function<bool()>& done, int limit) {
        for (int n = 1; n <= limit; ++n) {
            ticks(1);
            if (done()) return n;
        }
        return -1;
    }
};

TEST_F(LevelOneWaveTest, TheFirstWaveSetsItselfUpAndFightsOnBehindThePanel) {
    commando::Figure& hero = *level->commando;
    hero.setX(3400);  // past the first wave's line
    ASSERT_GT(until([&] { return level->roster[commando::Kind::terror] != nullptr; }, 30), 0);

    auto* sab =
        dynamic_cast<commando::kilicliSabMc*>(level->roster[commando::Kind::kilicliSab].get());
    auto* rifleman = dynamic_cast<commando::terrorMc*>(level->roster[commando::Kind::terror].get());
    ASSERT_NE(sab, nullptr);
    ASSERT_NE(rifleman, nullptr);
    // Set up where they were added, before the script placed them.
    EXPECT_EQ(sab->name(), "kilicli");  // this level counts it with the walking swordsmen
    EXPECT_EQ(rifleman->name(), "terror");
    EXPECT_EQ(rifleman->keles->parent(), rifleman);
    EXPECT_GE(rifleman->randomNum, 300);

    // Standing still, he does not last.
    ASSERT_GT(until([&] { return level->youLost; }, 1500), 0);
    EXPECT_TRUE(hero.isDead);
    EXPECT_FALSE(hero.visible());
    EXPECT_EQ(hero.parent(), nullptr);

    // Nothing pauses at the outcome: whoever is left keeps shooting.
    std::set<pf::DisplayPtr> before(level->bulletContainer->children().begin(),
                                    level->bulletContainer->children().end());
    EXPECT_GT(until(
                  [&] {
                      for (const auto& c : level->bulletContainer->children()) {
                          if (!before.count(c) && c->name() != "comBullet") return true;
                      }
                      return false;
                  },
                  1500),
              0);
}

}  // namespace
}  // namespace actors_testing
