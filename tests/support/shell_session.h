// The real shell on the stage, as the player starts the game: the game's own modules, a save
// folder of the test's own, and the moves a player makes on the menus.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/module.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tests/support/app_with_saves.h"

namespace testing_support {

class ShellSessionTest : public AppWithSavesTest {
  protected:
    ShellSessionTest() : AppWithSavesTest(COMMANDO_MODULE_DIR) {}

    void SetUp() override {
        AppWithSavesTest::SetUp();
        shell = commando::makeShell({});
        stage().addChild(shell);
        ticks(1);
    }
    void TearDown() override {
        shell.reset();
        AppWithSavesTest::TearDown();
    }

    pf::StorePtr save() { return pf::SharedObject::getLocal("vornData", "/"); }
    nlohmann::json traced() {
        nlohmann::json out;
        app->trace(out);
        return out;
    }
    int modulesAlive() const {
        int n = 0;
        for (const auto& m : app->modules()) n += m->alive();
        return n;
    }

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

    // The level a module loader of the shell shows, the newest one when there are several.
    commando::Level* shown() {
        commando::Level* level = nullptr;
        for (const auto& child : root().children()) {
            if (auto* loader = dynamic_cast<pf::ModuleLoader*>(child.get())) {
                if (auto* l = dynamic_cast<commando::Level*>(loader->content())) level = l;
            }
        }
        return level;
    }
    // From the main menu to the level select, then level `n`'s card; the level it opened.
    commando::Level* openFromCard(int n) {
        press(*strip().getChildByName("but_play"));
        ticks(31);
        press(card(n));
        ticks(2);
        return shown();
    }

    pf::DisplayPtr shell;
};

}  // namespace testing_support
