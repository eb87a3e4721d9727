// Small levels built in code: boxes for barrels and blocks, figures with the example boxes
// (body 40 wide at x -20, feet 120 high from the origin down), run on a fresh app.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/shape.h"
#include "runtime/level.h"
#include "tests/support/app_with_saves.h"
#include "tests/support/level_config.h"

namespace runtime_testing {

using commando::Figure;
using commando::FigurePtr;
using commando::Level;
using commando::LevelConfig;

inline pf::ShapePtr box(const std::string& name, double x, double y, double w, double h) {
    auto shape = std::make_shared<pf::Shape>();
    pf::Primitive rect;
    rect.x = 0;
    rect.y = 0;
    rect.w = w;
    rect.h = h;
    shape->setPrimitives({rect});
    shape->setName(name);
    shape->setPosition(x, y);
    return shape;
}

// An obstacle as the map places it: origin at its top-left corner.
inline pf::ClipPtr obstacle(const std::string& name, double x, double y, double w, double h) {
    auto clip = std::make_shared<pf::Clip>();
    clip->addChild(box("art", 0, 0, w, h));
    clip->setName(name);
    clip->setPosition(x, y);
    return clip;
}

inline FigurePtr figure(const std::string& name, double x, double y) {
    auto f = std::make_shared<Figure>();
    f->addChild(box("ghost", -20, -100, 40, 220));
    f->addChild(box("ghostBottom", -20, 0, 40, 120));
    auto legs = std::make_shared<pf::Clip>();
    legs->setTotalFrames(16);
    legs->setName("legs");
    f->addChild(legs);
    f->bindParts();
    f->setName(name);
    f->setPosition(x, y);
    return f;
}

// A blast as the bullet pass leaves it: a 30-frame clip whose box is its drawn extent.
inline pf::ClipPtr blast(double left, double top, double w, double h, int frame) {
    auto clip = std::make_shared<pf::Clip>();
    clip->setTotalFrames(30);
    clip->addChild(box("fire", 0, 0, w, h));
    clip->setPosition(left, top);
    clip->gotoAndStop(frame);
    return clip;
}

// A level of the given number whose world is built in code instead of read from a map. `Self`,
// the kind of level built, runs the build from its own constructor, once its overrides are in
// place for the set-up.
template <class Self>
class BuiltLevel : public Level {
  public:
    using Build = std::function<void(Self&)>;
    void add(const pf::DisplayPtr& child) { myBackground->addChild(child); }

  protected:
    explicit BuiltLevel(LevelConfig config) : Level(withoutMap(std::move(config))) {}
    void buildAndSetUp(const Build& build) {
        build(static_cast<Self&>(*this));
        setUp();
    }

  private:
    static LevelConfig withoutMap(LevelConfig config) {
        config.map.clear();
        return config;
    }
};

class FixtureLevel : public BuiltLevel<FixtureLevel> {
  public:
    FixtureLevel(LevelConfig config, const Build& build) : BuiltLevel(std::move(config)) {
        buildAndSetUp(build);
    }
    // Counted, without the panel: these levels have no art for it.
    void youLoseScreen() override {
        ++lostCalls;
        youLost = true;
    }
    int lostCalls = 0;
    // Run as the level's script, at the end of the set-up.
    std::function<void()> script;

  private:
    void scenerio() override {
        if (script) script();
    }
};

using FixturePtr = std::shared_ptr<FixtureLevel>;

// The config of level `number` with other counts.
inline LevelConfig counts(int number, int barrels, int blocks) {
    LevelConfig c = testing_support::levelConfig(number);
    c.totalBarrel = barrels;
    c.totalBlock = blocks;
    return c;
}

class LevelTest : public testing_support::AppWithSavesTest {
  protected:
    void TearDown() override {
        level.reset();
        AppWithSavesTest::TearDown();
    }

    // Makes the level and shows it, so that its clips play. Unless told otherwise its editor
    // content spans x 0 to 20000 along the top, as a map's does, which sets the playfield.
    FixtureLevel& make(LevelConfig config, const FixtureLevel::Build& build,
                       bool spanPlayfield = true) {
        level = std::make_shared<FixtureLevel>(std::move(config), [&](FixtureLevel& l) {
            if (spanPlayfield) l.add(box("extent", 0, 0, 20000, 1));
            build(l);
        });
        stage().addChild(level);
        return *level;
    }
    // Takes the level off the stage and lets it go.
    void drop() {
        stage().removeChild(level.get());
        level.reset();
    }
    // A figure that a script or spawner adds: into insContainer, then placed.
    FigurePtr spawn(const std::string& name, double x, double y) {
        auto f = figure(name, x, y);
        level->insContainer->addChild(f);
        return f;
    }

    FixturePtr level;
};

}  // namespace runtime_testing
