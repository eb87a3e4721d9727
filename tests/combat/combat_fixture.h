// Levels built in code for the hit passes, the effect slots and the outcomes: the commando far
// to the left, a floor under everyone, and bullets put where a test wants them. Bullets put
// here have no mover, so they stay where they are until a pass takes them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actors/bullet.h"
#include "tests/runtime/level_fixture.h"

namespace combat_testing {

using namespace runtime_testing;
using commando::Bullet;
using commando::BulletPtr;

// A hit counter of `frames` frames, resting on `frame`.
inline pf::ClipPtr healthClip(int frames, int frame = 1) {
    auto health = std::make_shared<pf::Clip>();
    health->setName("health");
    health->setTotalFrames(frames);
    health->gotoAndStop(frame);
    return health;
}

// A figure carrying a health clip.
inline FigurePtr tough(const std::string& name, double x, double y, int frames, int frame = 1) {
    auto f = figure(name, x, y);
    f->addChild(healthClip(frames, frame));
    f->bindParts();
    return f;
}

// A level built in code with every outcome routine as the game has it.
class CombatLevel : public BuiltLevel<CombatLevel> {
  public:
    CombatLevel(LevelConfig config, const Build& build) : BuiltLevel(std::move(config)) {
        buildAndSetUp(build);
    }

  private:
    void scenerio() override {}
};

class CombatTest : public testing_support::AppWithSavesTest {
  protected:
    void TearDown() override {
        level.reset();
        AppWithSavesTest::TearDown();
    }

    // Makes the level and shows it. Its world spans x 0 to 20000, as a map's does.
    CombatLevel& make(LevelConfig config, const CombatLevel::Build& build) {
        level = std::make_shared<CombatLevel>(std::move(config), [&](CombatLevel& l) {
            l.add(box("extent", 0, 0, 20000, 1));
            build(l);
        });
        stage().addChild(level);
        return *level;
    }
    // Level `number` with the commando far left, a floor at y 600 from x 0 to 6000
    // (block_1) and `barrels` barrels of 70 × 100 standing on it at x 3000, 3400 …; `build`
    // adds the rest, blocks 2 … `blocks` among it. Number 0 is the endless mode, which plays
    // in level 7's world.
    CombatLevel& field(int number, int barrels = 0, int blocks = 1,
                       const CombatLevel::Build& build = {}) {
        LevelConfig config = counts(number == 0 ? 7 : number, barrels, blocks);
        if (number == 0) {
            config.number = 0;
            config.controls = {.jump = commando::JumpKind::twiceNoDust};
            config.hits = {.plainDeaths = true};
            config.hooks = {};
        }
        return make(config, [&](CombatLevel& l) {
            l.add(figure("commando", 200, 540));
            l.add(obstacle("block_1", 0, 600, 6000, 100));
            for (int n = 1; n <= barrels; ++n) {
                l.add(obstacle("barrel_" + std::to_string(n), 2600 + 400 * n, 500, 70, 100));
            }
            if (build) build(l);
        });
    }
    // A figure that a script or spawner adds: into insContainer, then placed.
    FigurePtr spawn(const std::string& name, double x, double y) {
        auto f = figure(name, x, y);
        level->insContainer->addChild(f);
        return f;
    }
    // A bullet lying at (x, y) in the bullet container, fired by the commando when named
    // "comBullet", by an enemy when it keeps its default name.
    BulletPtr shot(double x, double y, const std::string& name = "comBullet", int range = 0) {
        auto b = std::make_shared<Bullet>();
        if (!name.empty()) b->setName(name);
        level->bulletContainer->addChild(b);
        b->setPosition(x, y);
        b->range = range;
        return b;
    }
    bool inFlight(const BulletPtr& b) const { return b->parent() == level->bulletContainer.get(); }

    // Sounds now playing whose file starts with `prefix`.
    int playing(const std::string& prefix) const { return sound->playing(prefix); }
    int cries() const { return playing("sesler/pain/"); }
    int blasts() const { return playing("sesler/madde/05.mp3"); }

    // The first frame registers the passes; they run from the second one on.
    void untilPassesRun() { ticks(1); }

    std::shared_ptr<CombatLevel> level;
};

}  // namespace combat_testing
