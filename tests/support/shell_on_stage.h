// The shell on a test app's stage, with a save folder of the test's own: what a test reads
// of it and the press a player makes on it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/store.h"
#include "shell/module_names.h"
#include "tests/support/app_with_saves.h"

namespace testing_support {

class ShellOnStageTest : public AppWithSavesTest {
  protected:
    using AppWithSavesTest::AppWithSavesTest;

    void TearDown() override {
        shell.reset();
        AppWithSavesTest::TearDown();
    }

    // The save record as the game sees it (also before the shell exists).
    pf::StorePtr save() { return pf::SharedObject::getLocal("vornData", "/"); }
    nlohmann::json traced() {
        nlohmann::json out;
        app->trace(out);
        return out;
    }

    pf::Container& root() { return *std::dynamic_pointer_cast<pf::Container>(shell); }
    pf::Clip& strip() { return *root().childAs<pf::Clip>("backgroundMc"); }
    pf::Clip& card(int n) { return *strip().childAs<pf::Clip>(commando::cardName(n)); }
    // A finger pressed and lifted on the middle of what an object draws.
    void press(const pf::DisplayObject& o) {
        const pf::Rect r = o.getBounds(nullptr);
        const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        app->touchDown(0, x, y);
        app->touchUp(0, x, y);
    }

    pf::DisplayPtr shell;
};

}  // namespace testing_support
