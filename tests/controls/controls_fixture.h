// Input as the player gives it: touches on the controls' places and keys, queued between
// frames. For level 1's real module and for small levels built in code with the shipped
// controls.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app.h"
#include "platform/art/library.h"
#include "runtime/level.h"
#include "tests/runtime/level_fixture.h"
#include "tests/runtime/module_fixture.h"
#include "tests/support/recording_sound.h"

namespace controls_testing {

using commando::Figure;
using commando::Level;

// The joystick's touch; taps come from another one, as from a second finger.
constexpr int kStick = 0;
constexpr int kFinger = 5;

inline const char* const kJumpSound = "sesler/madde/14.mp3";
inline const char* const kShotSound = "sesler/madde/23.mp3";
inline const char* const kReloadSound = "sesler/madde/02.mp3";
inline const char* const kClickSound = "sesler/madde/17.mp3";

inline pf::Point onStage(const pf::DisplayObject& o) {
    return o.localToGlobal({0, 0});
}

// Voices of `path` playing now; each test sound lasts a second, 30 frames.
inline int playing(const testing_support::RecordingSound& sound, const std::string& path) {
    int n = 0;
    for (const auto& [voice, v] : sound.voices) n += sound.paths[v.sound] == path;
    return n;
}

class Player {
  public:
    explicit Player(pf::App& app) : app_(app) {}

    void tap(const pf::DisplayObject& button) {
        const pf::Point p = onStage(button);
        app_.touchDown(kFinger, p.x, p.y);
        app_.touchUp(kFinger, p.x, p.y);
    }
    void space() { app_.keyDown(pf::key::space); }
    // The stick's touch lands on the joystick's centre and moves `dx`, `dy` from it.
    void hold(const Level& level, double dx, double dy) {
        app_.touchDown(kStick, level.controls._startX, level.controls._startY);
        app_.touchMove(kStick, level.controls._startX + dx, level.controls._startY + dy);
    }
    void steer(const Level& level, double dx, double dy) {
        app_.touchMove(kStick, level.controls._startX + dx, level.controls._startY + dy);
    }
    void letGo(double x, double y) { app_.touchUp(kStick, x, y); }

  private:
    pf::App& app_;
};

// Level 1 as the shell shows it, after the commando has come to stand.
class LevelOneTest : public runtime_testing::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        ASSERT_TRUE(open("bolum_01")) << loadError;
        player = std::make_unique<Player>(*app);
        settle();
    }
    Figure& hero() { return *level->commando; }
    // Runs frames until he stands and his jumps are back.
    void settle() {
        for (int i = 0; i < 200 && !(hero().gravity == 0 && hero().jumpIzin); ++i) ticks(1);
        ticks(2);
    }
    std::unique_ptr<Player> player;
};

// A level of any number built in code: a floor, the commando drawn as in the game, and the
// shipped controls placed where level 1's map has them.
class ControlsFixtureTest : public runtime_testing::LevelTest {
  protected:
    Level& build(int number, double floorTop = 720) {
        auto& art = pf::art::library();
        make(runtime_testing::counts(number, 0, 1), [&](runtime_testing::FixtureLevel& l) {
            auto hero = std::make_shared<Figure>(art, "commandoMc");
            hero->setName("commando");
            hero->setPosition(300, floorTop - 100);
            l.add(hero);
            l.add(runtime_testing::obstacle("block_1", 0, floorTop, 6000, 180));
            place(l, "joystickMc", "joystick", 230, 700);
            place(l, "shootButtonMc", "shootBut", 1190, 740);
            place(l, "jumpButtonMc", "jumpBut", 1430, 640);
        });
        player = std::make_unique<Player>(*app);
        ticks(3);
        return *level;
    }
    Figure& hero() { return *level->commando; }
    std::unique_ptr<Player> player;

  private:
    static void place(Level& l, const char* symbol, const char* name, double x, double y) {
        auto clip = pf::art::library().create(symbol);
        clip->setName(name);
        clip->setPosition(x, y);
        l.addChild(clip);
    }
};

}  // namespace controls_testing
