// The real shell with level 1's real module opened from its card, on the virtual clock, for
// the device's events: activation, deactivation and the back, menu and home keys.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/level.h"
#include "tests/support/shell_session.h"

namespace device_testing {

class DeviceTest : public testing_support::ShellSessionTest {
  protected:
    void TearDown() override {
        kept.reset();
        ShellSessionTest::TearDown();
    }

    // Level 1 from its card on the level select, shown over it; counts its "closeChild".
    commando::Level& openLevelOne() {
        level = openFromCard(1);
        if (!level) throw std::runtime_error("level 1 did not open");
        level->addEventListener("closeChild", "count", [this](pf::Event&) { ++closes; });
        return *level;
    }
    // Keeps the level object in memory after the shell has unloaded its module, so that a
    // test can look at what is left of it.
    void keepLevel() { kept = level->shared_from_this(); }

    // A press of the back key; it reaches the handlers between frames, in the next frame.
    void back() {
        app->deviceKey(pf::key::back);
        ticks(1);
    }
    // The first back press of a warning; later presses are timed from it.
    void firstBack() {
        back();
        firstPressFrame = app->frame();
    }
    // A back press `seconds` after the first one.
    void backAt(double seconds) {
        const auto frame = firstPressFrame + static_cast<uint64_t>(std::lround(seconds * 30));
        while (app->frame() + 1 < frame) app->tick();
        back();
    }

    bool levelOpen() { return traced()["bolumAcik"].get<bool>(); }
    // Sounds now playing whose file starts with `prefix`.
    int playing(const std::string& prefix = "") const { return sound->playing(prefix); }
    int music() const { return playing("sesler/backSound/"); }

    bool warningShows() const { return level->quit.quitUyarMc->parent() == level; }
    int indexOn(const pf::DisplayObject& o) const { return level->getChildIndex(&o); }
    int topIndex() const { return level->numChildren() - 1; }

    commando::Level* level = nullptr;
    std::shared_ptr<pf::EventTarget> kept;
    int closes = 0;
    uint64_t firstPressFrame = 0;
};

}  // namespace device_testing
