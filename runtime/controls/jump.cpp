// The jump: 200 units up in 0.4 s, twice before the commando stands again.
#include "platform/art/library.h"
#include "platform/tween.h"
#include "runtime/level.h"
#include "runtime/sound/commando_sound.h"

namespace commando {
namespace {

constexpr double kJumpHeight = 200;
constexpr double kJumpSeconds = 0.4;
// The dust is put at the feet of the commando as he takes off.
constexpr double kDustBelow = 100;

void dropDust(Level& level) {
    auto dust = pf::art::library().create("qvJumpMc");
    level.myBackground->addChild(dust);
    dust->setPosition(level.commando->x(), level.commando->y() + kDustBelow);
    level.slots.qvJump = dust;
}

void jump(Level& level) {
    const JumpKind kind = level.config.controls.jump;
    Figure& hero = *level.commando;
    if (!hero.jumpIzin) return;
    if (kind == JumpKind::once || level.controls.jumpSay == 1) hero.jumpIzin = false;
    hero.gravity = 0;
    // The world step goes on adding the fall speed meanwhile; the tween overwrites y each
    // update, so the fall speed built up in the rise is what he comes down with.
    pf::tween(hero, kJumpSeconds, {{pf::Prop::y, hero.y() - kJumpHeight}}, pf::Ease::standard,
              [&level] { level.izinVer(); });
    playCommandoSound(level.sounds, level.sounds.jumpSound);
    if (kind == JumpKind::once) return;
    ++level.controls.jumpSay;
    if (kind == JumpKind::twiceDustEach) dropDust(level);
    if (level.controls.jumpSay == 1 && kind != JumpKind::twiceNoDust) dropDust(level);
}

}  // namespace

void Level::jumpMe(pf::Event& /*event*/) {
    jump(*this);
}

void Level::jumpMeKeyboard(pf::Event& event) {
    if (event.keyCode == pf::key::space) jump(*this);
}

void Level::izinVer() {
    onFrame("jumpIzinTest", [this] { jumpIzinTest(); });
}

// Runs after the world step, so a gravity of 0 means he stands on a barrel or a block.
void Level::jumpIzinTest() {
    if (commando->gravity != 0) return;
    offFrame("jumpIzinTest");
    commando->jumpIzin = true;
    if (config.controls.jump != JumpKind::once) controls.jumpSay = 0;
}

}  // namespace commando
