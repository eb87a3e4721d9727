// The developer keys spawn every kind ahead of the commando on a real level, and only when on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/module_fixture.h"

namespace {

using runtime_testing::ModuleTest;

class DeveloperSpawnTest : public ModuleTest {
  protected:
    int figuresNamed(const std::string& name) {
        int n = 0;
        for (const auto* c : {level->insContainer.get(), level->heliContainer.get()}) {
            if (!c) continue;
            for (const auto& child : c->children())
                if (child->name() == name) ++n;
        }
        return n;
    }
};

TEST_F(DeveloperSpawnTest, EachKeySpawnsItsKindAheadOfTheCommando) {
    app->developerKeys = true;
    ASSERT_TRUE(open("bolum_01")) << loadError;
    ticks(2);
    const std::vector<std::pair<char, std::string>> cases = {
        {'1', "terror"}, {'3', "kelAdam"}, {'4', "jet"},  {'5', "mini"},    {'7', "chainSaw"},
        {'8', "deccal"}, {'9', "kilicli"}, {'k', "tank"}, {'b', "bombali"}, {'t', "bomberTerror"}};
    for (const auto& [key, tag] : cases) {
        app->keyDown(key);
        ticks(1);
        EXPECT_EQ(figuresNamed(tag), 1) << "key " << key;
    }
    app->keyDown('h');
    ticks(1);
    ASSERT_TRUE(level->roster[commando::Kind::heli]);
    EXPECT_TRUE(level->heliContainer->contains(level->roster[commando::Kind::heli].get()));
    EXPECT_GT(level->roster[commando::Kind::terror]->x(), level->commando->x());
}

TEST_F(DeveloperSpawnTest, KeysDoNothingForPlayers) {
    ASSERT_TRUE(open("bolum_01")) << loadError;
    ticks(2);
    const int before = level->insContainer->numChildren();
    for (char key : {'1', '7', 'k'}) app->keyDown(key);
    ticks(2);
    EXPECT_EQ(level->insContainer->numChildren(), before);
}

}  // namespace
