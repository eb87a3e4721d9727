// The endless module, seed 1, no input: the commando falls and dies, and the world step
// takes him out of insContainer. A shot tapped in that frame puts its muzzle flash on his
// rifle, which leaves the display with him: the clean-up still empties the slot.
#include <gtest/gtest.h>

#include "platform/script_input.h"
#include "tests/runtime/module_fixture.h"

namespace combat_testing {
namespace {

class FlashAfterDeathTest : public runtime_testing::ModuleTest {};

TEST_F(FlashAfterDeathTest, TheMuzzleFlashOfAShotInTheFrameHeLeavesIsCleared) {
    ASSERT_TRUE(open("endless_1")) << loadError;
    const commando::Figure& hero = *level->commando;
    long frame = 1;
    for (; frame < 300 && !hero.isDead; ++frame) app->tick();
    ASSERT_TRUE(hero.isDead) << "he never fell";
    ASSERT_EQ(hero.parent(), level->insContainer.get());

    const pf::Rect button = level->placed.shootBut->getBounds(nullptr);
    pf::deliverScriptEvent(*app,
                           {frame, pf::ScriptEvent::Kind::tap, (button.left + button.right) / 2,
                            (button.top + button.bottom) / 2, 0, 0});
    app->tick();
    ASSERT_EQ(hero.parent(), nullptr) << "he left in the frame of the shot";
    ASSERT_NE(level->slots.spare, nullptr);
    const pf::ClipPtr flash = level->slots.spare;
    EXPECT_FALSE(flash->onStage());

    app->tick();
    EXPECT_EQ(level->slots.spare, nullptr);
    EXPECT_EQ(flash->parent(), nullptr);
}

}  // namespace
}  // namespace combat_testing
