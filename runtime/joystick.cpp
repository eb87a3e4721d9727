// The joystick handler: held, it turns, walks and aims the commando and scrolls the world;
// let go, the knob and the aim spring back.
#include <algorithm>
#include <cmath>

#include "actors/angle_factor.h"
#include "platform/app.h"
#include "runtime/controls_config.h"
#include "runtime/level.h"

namespace commando {
namespace {

// Beyond these the rifle is held and the arm stops following it.
constexpr double kAimUp = -35;
constexpr double kAimDown = 20;

void walk(Level& level, const ControlsConfig& controls, double radians, double knobX) {
    Figure& hero = *level.commando;
    hero.isWalking = hero.jumpIzin && hero.gravity == 0;
    const pf::Point point = controls.stagePoint == StagePoint::cameraFollow
                                ? level.commandoPoint
                                : hero.localToGlobal({0, 0});
    if (controls.stagePoint == StagePoint::stored) level.commandoPoint = point;
    hero.setX(hero.x() + std::cos(radians) * (knobX / 2));
    // Puts him back at the anchor as he stood before the step, so he is drawn a step ahead.
    level.myBackground->setX(level.myBackground->x() - (point.x - controls.scrollAnchor));
}

void keepInPlayfield(Level& level) {
    Figure& hero = *level.commando;
    if (hero.x() < 0) hero.setX(0);
    if (hero.x() > level.myBackgroundFirstWidth) hero.setX(level.myBackgroundFirstWidth);
    World& world = *level.myBackground;
    if (world.x() > level.bounds.left) world.setX(level.bounds.left);
    // Last, so a playfield narrower than the view stays at its right end.
    const double rightEnd = level.bounds.right - level.myBackgroundFirstWidth;
    if (world.x() < rightEnd) world.setX(rightEnd);
}

void holdAim(Level& level) {
    pf::Clip& rifle = *level.rifle;
    if (rifle.rotation() < kAimUp) {
        rifle.setRotation(kAimUp);
        level.kolAllow_commando = false;
    } else if (rifle.rotation() > kAimDown) {
        rifle.setRotation(kAimDown);
        level.kolAllow_commando = false;
    } else {
        level.kolAllow_commando = true;
    }
}

void steer(Level& level, const ControlsConfig& controls, pf::DisplayObject& knob,
           pf::DisplayObject* kol) {
    const pf::Point pointer = pf::App::get().pointer();
    level._angle = static_cast<int>(
        std::atan2(pointer.y - level._startY, pointer.x - level._startX) / kGameAngle);
    level.joystick->setRotation(level._angle);
    knob.setRotation(-level._angle);
    // Along the turned axis the pointer is never behind the centre, so only the top is capped.
    const double knobX =
        std::min(level.joystick->globalToLocal(pointer).x, static_cast<double>(level._radius));
    knob.setX(knobX);

    Figure& hero = *level.commando;
    if (level._angle < -90 || level._angle > 90) hero.setScaleX(-1);
    if (level._angle > -90 && level._angle < 91) hero.setScaleX(1);

    const double radians = level._angle * kGameAngle;
    if (level.allowWalking) walk(level, controls, radians, knobX);

    double aim = std::sin(radians) * knobX;
    if (controls.wholeAim) aim = std::floor(aim + 0.5);
    level.rifle->setRotation(aim);
    // The arm sees the aim before the limits, and stays where it was while the aim is held.
    if (kol && level.kolAllow_commando) kol->setRotation(aim);
    keepInPlayfield(level);
    holdAim(level);
}

void springBack(Level& level, pf::DisplayObject& knob, pf::DisplayObject* kol) {
    level._xSpeed = -knob.x() * level._tension;
    knob.setX(knob.x() + level._xSpeed);
    pf::Clip& rifle = *level.rifle;
    rifle.setRotation(rifle.rotation() - rifle.rotation() / 2);
    if (kol) kol->setRotation(0);
}

}  // namespace

void Level::on_enterFrame() {
    pf::DisplayObject* knob = joystick ? joystick->getChildByName("knob") : nullptr;
    if (!knob) return;  // a level built without the joystick has nothing to read
    const ControlsConfig& controls = controlsConfig(config.number);
    pf::DisplayObject* kol = commando->getChildByName("kol");
    if (_isDragging && (!controls.joyGate || joyAllow)) {
        steer(*this, controls, *knob, kol);
    } else {
        springBack(*this, *knob, kol);
    }
}

void Level::joyAllowFunc() {
    joyAllow = true;
}

}  // namespace commando
