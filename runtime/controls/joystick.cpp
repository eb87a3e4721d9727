// The joystick handler: held, it turns, walks and aims the commando and scrolls the world;
// let go, the knob and the aim spring back.
#include <algorithm>
#include <cmath>

#include "actors/angle_factor.h"
#include "platform/app.h"
#include "runtime/level.h"

namespace commando {
namespace {

// Beyond these the rifle is held and the arm stops following it.
constexpr double kAimUp = -35;
constexpr double kAimDown = 20;
// The knob's furthest offset from the centre, and the share of it a let-go knob springs back
// each frame.
constexpr int _radius = 30;
constexpr double _tension = 0.5;

void walk(Level& level, const ControlsConfig& controls, double radians, double knobX) {
    Figure& hero = *level.commando;
    hero.isWalking = hero.jumpIzin && hero.gravity == 0;
    const pf::Point point = controls.stagePoint == StagePoint::cameraFollow
                                ? level.controls.commandoPoint
                                : hero.localToGlobal({0, 0});
    if (controls.stagePoint == StagePoint::stored) level.controls.commandoPoint = point;
    hero.setX(hero.x() + std::cos(radians) * (knobX / 2));
    // Puts him back at the anchor as he stood before the step, so he is drawn a step ahead.
    level.myBackground->setX(level.myBackground->x() - (point.x - controls.scrollAnchor));
}

void keepInPlayfield(Level& level) {
    Figure& hero = *level.commando;
    if (hero.x() < 0) hero.setX(0);
    if (hero.x() > level.controls.myBackgroundFirstWidth)
        hero.setX(level.controls.myBackgroundFirstWidth);
    World& world = *level.myBackground;
    if (world.x() > level.bounds.left) world.setX(level.bounds.left);
    // Last, so a playfield narrower than the view stays at its right end.
    const double rightEnd = level.bounds.right - level.controls.myBackgroundFirstWidth;
    if (world.x() < rightEnd) world.setX(rightEnd);
}

void holdAim(Level& level) {
    pf::Clip& rifle = *level.weapon.rifle;
    if (rifle.rotation() < kAimUp) {
        rifle.setRotation(kAimUp);
        level.controls.kolAllow_commando = false;
    } else if (rifle.rotation() > kAimDown) {
        rifle.setRotation(kAimDown);
        level.controls.kolAllow_commando = false;
    } else {
        level.controls.kolAllow_commando = true;
    }
}

void steer(Level& level, const ControlsConfig& controls, pf::DisplayObject& knob,
           pf::DisplayObject* kol) {
    const pf::Point pointer = pf::App::get().pointer();
    level.controls._angle = static_cast<int>(
        std::atan2(pointer.y - level.controls._startY, pointer.x - level.controls._startX) /
        kGameAngle);
    level.placed.joystick->setRotation(level.controls._angle);
    knob.setRotation(-level.controls._angle);
    // Along the turned axis the pointer is never behind the centre, so only the top is capped.
    const double knobX =
        std::min(level.placed.joystick->globalToLocal(pointer).x, static_cast<double>(_radius));
    knob.setX(knobX);

    Figure& hero = *level.commando;
    if (level.controls._angle < -90 || level.controls._angle > 90) hero.setScaleX(-1);
    if (level.controls._angle > -90 && level.controls._angle < 91) hero.setScaleX(1);

    const double radians = level.controls._angle * kGameAngle;
    if (level.controls.allowWalking) walk(level, controls, radians, knobX);

    double aim = std::sin(radians) * knobX;
    if (controls.wholeAim) aim = std::floor(aim + 0.5);
    level.weapon.rifle->setRotation(aim);
    // The arm sees the aim before the limits, and stays where it was while the aim is held.
    if (kol && level.controls.kolAllow_commando) kol->setRotation(aim);
    keepInPlayfield(level);
    holdAim(level);
}

void springBack(Level& level, pf::DisplayObject& knob, pf::DisplayObject* kol) {
    level.controls._xSpeed = -knob.x() * _tension;
    knob.setX(knob.x() + level.controls._xSpeed);
    pf::Clip& rifle = *level.weapon.rifle;
    rifle.setRotation(rifle.rotation() - rifle.rotation() / 2);
    if (kol) kol->setRotation(0);
}

}  // namespace

void Level::on_enterFrame() {
    pf::DisplayObject* knob = placed.joystick ? placed.joystick->getChildByName("knob") : nullptr;
    if (!knob) return;  // a level built without the joystick has nothing to read
    const ControlsConfig& rules = config.controls;
    pf::DisplayObject* kol = commando->getChildByName("kol");
    if (controls._isDragging && (!rules.joyGate || controls.joyAllow)) {
        steer(*this, rules, *knob, kol);
    } else {
        springBack(*this, *knob, kol);
    }
}

void Level::joyAllowFunc() {
    controls.joyAllow = true;
}

}  // namespace commando
