// The real shell on the stage, as the player starts the game: the game's own modules, a save
// folder of the test's own, and the moves a player makes on the menus.
#pragma once

#include <gtest/gtest.h>

#include "platform/module.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tests/support/shell_on_stage.h"

namespace testing_support {

class ShellSessionTest : public ShellOnStageTest {
  protected:
    ShellSessionTest() : ShellOnStageTest(COMMANDO_MODULE_DIR) {}

    void SetUp() override {
        ShellOnStageTest::SetUp();
        shell = commando::makeShell({});
        stage().addChild(shell);
        ticks(1);
    }
    int modulesAlive() const {
        int n = 0;
        for (const auto& m : app->modules()) n += m->alive();
        return n;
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
};

}  // namespace testing_support
