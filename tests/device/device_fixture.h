// The real shell with level 1's real module opened from its card, on the virtual clock, for
// the device's events: activation, deactivation and the back, menu and home keys.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/module.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tests/support/app_fixture.h"

namespace device_testing {

class DeviceTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The game's own modules, not the test stand-ins.
        app.reset();
        auto backend = std::make_unique<testing_support::RecordingSound>();
        sound = backend.get();
        pf::AppConfig config;
        config.moduleDir = COMMANDO_MODULE_DIR;
        config.assetDir = std::string(COMMANDO_SOURCE_DIR) + "/assets";
        config.seed = 7;
        config.sound = std::move(backend);
        app = std::make_unique<pf::App>(std::move(config));
        folder = std::filesystem::temp_directory_path() /
                 ("commando-device-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder);
        shell = commando::makeShell({});
        stage().addChild(shell);
        ticks(1);
    }
    void TearDown() override {
        kept.reset();
        shell.reset();
        AppTest::TearDown();
        pf::SharedObject::closeAll();
        std::filesystem::remove_all(folder);
    }

    // Level 1 from its card on the level select, shown over it; counts its "closeChild".
    commando::Level& openLevelOne() {
        press(*strip().getChildByName("but_play"));
        ticks(31);
        press(card(1));
        ticks(2);
        for (const auto& child : root().children()) {
            if (auto* loader = dynamic_cast<pf::ModuleLoader*>(child.get())) {
                level = dynamic_cast<commando::Level*>(loader->content());
            }
        }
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

    pf::StorePtr save() { return pf::SharedObject::getLocal("vornData", "/"); }
    nlohmann::json traced() {
        nlohmann::json out;
        app->trace(out);
        return out;
    }
    bool levelOpen() { return traced()["bolumAcik"].get<bool>(); }
    int modulesAlive() const {
        int n = 0;
        for (const auto& m : app->modules()) n += m->alive();
        return n;
    }
    // Sounds now playing whose file starts with `prefix`.
    int playing(const std::string& prefix = "") const {
        int n = 0;
        for (const auto& [id, voice] : sound->voices) {
            n += sound->paths[static_cast<size_t>(voice.sound)].rfind(prefix, 0) == 0;
        }
        return n;
    }
    int music() const { return playing("sesler/backSound/"); }

    bool warningShows() const { return level->quitUyarMc->parent() == level; }
    int indexOn(const pf::DisplayObject& o) const { return level->getChildIndex(&o); }
    int topIndex() const { return level->numChildren() - 1; }

    pf::Container& root() { return *std::dynamic_pointer_cast<pf::Container>(shell); }
    pf::Clip& strip() { return *root().childAs<pf::Clip>("backgroundMc"); }
    pf::Clip& card(int n) {
        char name[16];
        std::snprintf(name, sizeof name, "bolum_%02d", n);
        return *strip().childAs<pf::Clip>(name);
    }
    // A finger pressed and lifted on the middle of what an object draws.
    void press(const pf::DisplayObject& o) {
        const pf::Rect r = o.getBounds(nullptr);
        const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        app->touchDown(0, x, y);
        app->touchUp(0, x, y);
    }

    std::filesystem::path folder;
    pf::DisplayPtr shell;
    commando::Level* level = nullptr;
    std::shared_ptr<pf::EventTarget> kept;
    int closes = 0;
    uint64_t firstPressFrame = 0;
};

}  // namespace device_testing
