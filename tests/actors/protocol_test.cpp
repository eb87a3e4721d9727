// What every actor shares: set-up on being added, the kind tags, the commando's revival, the
// class-wide channels, and removal that stops the actor but not the bullets it fired.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "actors/chain_saw_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/mini_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "platform/art/library.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using namespace commando;

struct Kind {
    const char* symbol;
    const char* tag;  // nullptr: keeps the default name
    bool revives;
};

class KindTest : public ActorTest, public ::testing::WithParamInterface<Kind> {};

// Made by its symbol, as a map or a spawner would, so the registration is tested too.
TEST_P(KindTest, NamesItselfAndRevivesTheCommandoAsItsClassDoes) {
    const Kind& k = GetParam();
    arena(3000, 2);
    hero().isDead = true;
    hero().setVisible(false);
    auto clip = pf::art::library().create(k.symbol);
    auto* actor = dynamic_cast<Actor*>(clip.get());
    ASSERT_NE(actor, nullptr) << k.symbol << " is not made as its class";
    EXPECT_EQ(actor->arena, nullptr);
    level->insContainer->addChild(clip);
    EXPECT_EQ(actor->arena, static_cast<commando::Arena*>(level.get()));
    EXPECT_EQ(actor->myBackground, level->myBackground.get());
    EXPECT_EQ(actor->commando, level->commando.get());
    EXPECT_EQ(actor->bulletContainer, level->bulletContainer.get());
    if (k.tag) {
        EXPECT_EQ(actor->name(), k.tag);
    } else {
        EXPECT_EQ(actor->name().rfind("instance", 0), 0u) << actor->name();
    }
    EXPECT_EQ(hero().isDead, !k.revives);
    // Reviving does not show him again.
    EXPECT_FALSE(hero().visible());
    ASSERT_NE(actor->kindSoundChannel(), nullptr);
    EXPECT_FALSE(actor->kindSoundChannel()->playing());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, KindTest,
    ::testing::Values(Kind{"terrorMc", "terror", false}, Kind{"terrorSabMc", nullptr, false},
                      Kind{"kelAdamMc", "kelAdam", false}, Kind{"jetMc", "jet", false},
                      Kind{"miniMc", "mini", false}, Kind{"sniperciMc", nullptr, false},
                      Kind{"chainSawMc", "chainSaw", true}, Kind{"deccalMc", "deccal", true},
                      Kind{"kilicliMc", "kilicli", true}, Kind{"kilicliSabMc", "kilicliSab", true}),
    [](const auto& info) { return std::string(info.param.symbol); });

TEST_F(ActorTest, TheMinigunManIsNamedBeforeItIsAdded) {
    EXPECT_EQ(miniMc().name(), "mini");
}

TEST_F(ActorTest, TheStationarySwordsmanCountsAsAWalkingOneInTheFirstLevel) {
    arena(3000, 1);
    EXPECT_EQ(enemy<kilicliSabMc>(3500)->name(), "kilicli");
}

TEST_F(ActorTest, AnActorOutsideALevelDoesNothing) {
    arena(3000);
    auto loose = std::make_shared<pf::Container>();
    stage().addChild(loose);
    auto t = std::make_shared<terrorMc>();
    loose->addChild(t);
    ticks(5);
    EXPECT_EQ(t->arena, nullptr);
    EXPECT_EQ(t->keles->parent(), nullptr);
}

TEST_F(ActorTest, AnActorAddedAfterTheKillKeepsTheLevelGoing) {
    arena(3000);
    ticks(2);
    hero().setVisible(false);
    hero().isDead = true;  // as a strike leaves him, before the world step has seen it
    enemy<chainSawMc>(6000);
    ticks(3);
    EXPECT_FALSE(level->youLost);
    EXPECT_EQ(level->lostCalls, 0);
    EXPECT_EQ(hero().parent(), level->insContainer.get());
}

// The removed rifleman: its behaviour stops, its bullet flies on.
class RemovalTest : public ActorTest {
  protected:
    std::shared_ptr<terrorMc> shooterWithABulletInFlight(double heroX, double heroY) {
        auto t = enemy<terrorMc>(heroX - 400, heroY);
        EXPECT_GT(until([this] { return !bullets().empty(); }), 0);
        return t;
    }
};

TEST_F(RemovalTest, ARemovedRiflemanStopsButItsBulletFliesOnToItsRange) {
    sky(3000, 500);
    hero().setVisible(false);
    auto t = shooterWithABulletInFlight(3000, 500);
    auto b = bullets().front();
    t->isDead = true;  // the world step takes it out in the next frame
    ticks(1);
    ASSERT_EQ(t->parent(), nullptr);
    const double rotation = t->keles->rotation();
    const double x = t->x();
    const int range = b->range;
    ticks(3);
    EXPECT_EQ(b->range, range + 3);
    hero().setY(hero().y() - 300);  // it would aim anew if it still acted
    ticks(1);
    EXPECT_EQ(t->keles->rotation(), rotation);
    EXPECT_EQ(t->x(), x);
    // The bullet pass ends it at range 20, and the mover goes with it.
    ASSERT_GT(until([&] { return b->parent() == nullptr; }, 40), 0);
    EXPECT_GE(b->range, 20);
    const double endX = b->x();
    ticks(2);
    EXPECT_EQ(b->x(), endX);
    // No new shots, however long it waits; adding it again does not wake it.
    level->insContainer->addChild(t);
    ticks(600);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(t->kelesPoint->numChildren(), 1);
}

TEST_F(RemovalTest, TheBulletOfAKilledRiflemanStillKillsTheCommando) {
    arena(3000);
    auto t = enemy<terrorMc>(0);
    t->setX(hero().x() - t->randomNum + 50);  // standing, in his range
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    level->insContainer->removeChild(t.get());
    ASSERT_GT(until([this] { return hero().isDead; }, 30), 0);
    EXPECT_FALSE(hero().visible());
    EXPECT_TRUE(bullets().empty());
}

TEST_F(ActorTest, ASoundThatCannotStartLeavesTheClassChannelAsItWas) {
    sky(3000, 500);
    hero().setVisible(false);
    sound->cap = 0;  // every voice taken
    auto t = enemy<terrorMc>(2600, 500);
    const pf::SoundChannel* idle = t->terrorSoundChannel().get();
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    EXPECT_EQ(t->terrorSoundChannel().get(), idle);
    EXPECT_FALSE(idle->playing());
    // With voices free the next shot's channel takes its place.
    sound->cap = 32;
    const auto first = bullets().front();
    ASSERT_GT(until([&] { return !bullets().empty() && bullets().back() != first; }), 0);
    EXPECT_NE(t->terrorSoundChannel().get(), idle);
    EXPECT_TRUE(t->terrorSoundChannel()->playing());
}

TEST_F(ActorTest, MembersOfAClassShareOneChannelAndOtherClassesHaveTheirOwn) {
    arena(3000);
    auto a = enemy<terrorMc>(1000);
    auto b = enemy<terrorMc>(5000);
    auto c = enemy<terrorSabMc>(5000);
    EXPECT_EQ(a->kindSoundChannel(), b->kindSoundChannel());
    EXPECT_NE(a->kindSoundChannel(), c->kindSoundChannel());
}

TEST_F(ActorTest, TheWorldStepSetsTheClassChannelsVolumeByTheLatestsDistance) {
    sky(3000, 500);
    hero().setVisible(false);
    auto t = enemy<terrorMc>(3000 - 650, 500);
    level->roster[commando::Kind::terror] = t;
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    ticks(1);
    // 394 apart, 106 short of the 500 heard at full volume, over the 1500 it fades across.
    ASSERT_EQ(std::abs(hero().x() - t->x()), 394);
    ASSERT_EQ(playing("sesler/madde/24.mp3"), 1);
    for (const auto& [voice, v] : sound->voices) {
        if (sound->paths[v.sound] != "sesler/madde/24.mp3") continue;
        EXPECT_NEAR(v.volume, 0.929333333, 1e-9);
    }
}

TEST_F(ActorTest, TheTraceRecordsEachActor) {
    arena(3000);
    hero().setVisible(false);
    auto t = enemy<terrorMc>(2000);
    auto saw = enemy<chainSawMc>(5000, kStand, -1);
    saw->isDead = true;
    level->youLost = true;  // the dead stay in insContainer after the outcome
    ticks(1);
    nlohmann::json out;
    app->trace(out);
    ASSERT_TRUE(out.contains("actors"));
    ASSERT_EQ(out["actors"].size(), 2u);
    const auto& rifleman = out["actors"][0];
    EXPECT_EQ(rifleman["kind"], "terrorMc");
    EXPECT_EQ(rifleman["name"], "terror");
    EXPECT_EQ(rifleman["x"], t->x());
    EXPECT_EQ(rifleman["y"], t->y());
    EXPECT_EQ(rifleman["scaleX"], t->scaleX());
    EXPECT_EQ(rifleman["isDead"], false);
    EXPECT_TRUE(rifleman["health"].is_null());
    EXPECT_EQ(rifleman["weapon"], 1);
    const auto& sawman = out["actors"][1];
    EXPECT_EQ(sawman["kind"], "chainSawMc");
    EXPECT_EQ(sawman["isDead"], true);
    EXPECT_EQ(sawman["scaleX"], -1);
    EXPECT_EQ(sawman["health"], 1);
    EXPECT_EQ(sawman["weapon"], saw->weapon()->currentFrame());
}

}  // namespace
}  // namespace actors_testing
