// Sliding the strip between the main menu (x 0) and the level select (x -1600).
#include "platform/tween.h"
#include "shell/bolum_00.h"

namespace commando {

namespace {
constexpr double kMenuX = 0;
constexpr double kLevelSelectX = -1600;
constexpr double kSlideSeconds = 1;
}  // namespace

void Bolum00::bolumler_git(pf::Event&) {
    fikSound->play();
    pf::tween(*backgroundMc, kSlideSeconds, {{pf::Prop::x, kLevelSelectX}}, pf::Ease::backOut);
    bolumButtonsNew();
}

void Bolum00::anasayfa_git(pf::Event&) {
    backSound->play();
    pf::tween(*backgroundMc, kSlideSeconds, {{pf::Prop::x, kMenuX}}, pf::Ease::backOut);
}

}  // namespace commando
