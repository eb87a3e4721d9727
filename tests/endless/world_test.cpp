// Where the endless module differs from a level: its record, map and containers, the start
// set, the jump without dust, the follow while the commando shows and the four clamps.
#include "platform/art/library.h"
#include "tests/endless/endless_fixture.h"

namespace endless_testing {
namespace {

class WorldTest : public EndlessTest {
  protected:
    std::shared_ptr<Figure> drop(double x, double y) {
        auto f = std::make_shared<Figure>(pf::art::library(), "commandoMc");
        level->insContainer->addChild(f);
        f->setPosition(x, y);
        return f;
    }
    void tap(const pf::DisplayObject& button) {
        const pf::Point p = button.localToGlobal({0, 0});
        app->touchDown(5, p.x, p.y);
        app->touchUp(5, p.x, p.y);
    }
};

TEST_F(WorldTest, RecordMapAndContainersOfTheRun) {
    EXPECT_EQ(save()->getInt("barrelNo", -1), 2);
    EXPECT_EQ(save()->getInt("blockNo", -1), 29);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(flushes(), 0);  // the set-up flushes nothing
    EXPECT_EQ(level->total_barrel, 2);
    EXPECT_EQ(level->total_block, 29);

    const auto& world = *level->myBackground;
    for (const auto& [prefix, count] : {std::pair{"barrel_", 2}, std::pair{"block_", 29}}) {
        for (int n = 1; n <= count; ++n) {
            EXPECT_NE(world.getChildByName(prefix + std::to_string(n)), nullptr) << prefix << n;
        }
        EXPECT_EQ(world.getChildByName(prefix + std::to_string(count + 1)), nullptr);
    }
    // Over the world's content, in this order, and nothing else.
    const int n = world.numChildren();
    EXPECT_EQ(world.getChildAt(n - 3), level->insContainer.get());
    EXPECT_EQ(world.getChildAt(n - 2), level->bulletContainer.get());
    EXPECT_EQ(world.getChildAt(n - 1), level->bombContainer.get());
    EXPECT_EQ(level->bombContainer->name(), "bombContainer");
    EXPECT_EQ(level->heliContainer, nullptr);
    EXPECT_EQ(level->splashContainer, nullptr);
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 6000);

    for (const char* plate : {"scoreText", "bestText"}) {
        EXPECT_EQ(shown(plate), "0") << plate;
        EXPECT_GT(level->getChildIndex(level->getChildByName(plate)),
                  level->getChildIndex(level->myBackground.get()));
    }
}

TEST_F(WorldTest, TheStartSetIsLevelSevensFirstWave) {
    ASSERT_EQ(figures(), 5);
    const char* names[] = {"commando", "terror", "kelAdam", "terror", "chainSaw"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(level->insContainer->getChildAt(i)->name(), names[i]) << i;
    }
    // The second rifleman replaced the first in the roster.
    EXPECT_EQ(level->roster[commando::Kind::terror].get(), level->insContainer->getChildAt(3));
    EXPECT_EQ(level->roster[commando::Kind::kelAdam].get(), level->insContainer->getChildAt(2));
    EXPECT_EQ(level->roster[commando::Kind::chainSaw].get(), level->insContainer->getChildAt(4));
    EXPECT_EQ(level->scenario.liveSteps(), (std::vector<std::string>{"refill_1"}));
}

// A figure dropped from 300 above the world lands wherever it comes down over the world,
// and falls out of it left of the edge, as the spawner's drops do.
TEST_F(WorldTest, EveryDropOverTheWorldLandsAndOnlyDropsLeftOfItFall) {
    shoot(*level->roster[commando::Kind::chainSaw]);  // he would be at the commando before the
                                                      // drops land
    std::vector<std::shared_ptr<Figure>> landing;
    for (double x = 0; x < level->myBackground->width() - 100; x += 100) {
        landing.push_back(drop(x, -300));
    }
    auto off = drop(-80, -300);
    ticks(100);
    for (const auto& f : landing) {
        EXPECT_TRUE(f->gravity == 0 && !f->isDead && f->y() < 1400)
            << "nothing to stand on under x " << f->x() << " (y " << f->y() << ")";
    }
    EXPECT_TRUE(off->isDead);
}

TEST_F(WorldTest, AJumpLeavesNoDust) {
    shoot(*level->roster[commando::Kind::chainSaw]);
    ticks(60);  // he stands on the floor
    ASSERT_EQ(level->commando->gravity, 0);
    const int children = level->myBackground->numChildren();
    tap(*level->placed.jumpBut);
    ticks(1);
    EXPECT_EQ(level->controls.jumpSay, 1);
    EXPECT_EQ(level->slots.qvJump, nullptr);
    EXPECT_EQ(level->myBackground->numChildren(), children);
}

// Above the follow limit the world keeps him at stage y 300 while he shows, alive or not;
// hidden, it leaves the world where it is.
TEST_F(WorldTest, TheViewFollowsTheCommandoWhileHeShows) {
    Figure& hero = *level->commando;
    hero.setPosition(1000, 900);
    ticks(1);
    EXPECT_DOUBLE_EQ(hero.localToGlobal({0, 0}).y, 300);

    hero.setVisible(false);  // as a newcomer's arrival leaves a shot commando: alive, hidden
    hero.setPosition(1000, 600);
    const double worldY = level->myBackground->y();
    ticks(1);
    EXPECT_EQ(level->myBackground->y(), worldY);
}

TEST_F(WorldTest, TheCommandoIsHeldInsideTheWorldsEdges) {
    Figure& hero = *level->commando;
    struct Case {
        double x, y;
        double wantX, wantY;
    };
    // The bottom edge is the world's height, which his own feet box always reaches below
    // him: it never holds him in this world.
    const Case cases[] = {{-50, 900, 0, 900}, {7000, 900, 6000, 900}, {1000, -40, 1000, 0}};
    for (const Case& c : cases) {
        hero.setPosition(c.x, c.y);
        hero.gravity = 0;
        hero.grounded = true;  // no fall in this pass
        ticks(1);
        EXPECT_EQ(hero.x(), c.wantX) << c.x << ", " << c.y;
        EXPECT_EQ(hero.y(), c.wantY) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace endless_testing
