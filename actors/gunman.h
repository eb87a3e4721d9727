// A gunman: an actor with a gun that it turns toward the commando within limits, a marker
// at the gun's tip, and bullets that leave from that marker.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "platform/clip.h"

namespace commando {

// The numbers that set one class's gun apart.
struct GunSpec {
    const char* gunSymbol;
    // Where the gun's origin (its stock) sits in the figure.
    double mountX;
    double mountY;
    // From the gun's origin to its tip, along its rotation.
    double tip;
    // Radians per unit of the gun's rotation.
    double angleFactor;
    // The gun's rotation after normalising; negative points up.
    double minAim;
    double maxAim;
    // Units per frame.
    double bulletSpeed;
};

class Gunman : public Actor {
  public:
    const pf::Clip* weapon() const override { return gun_.get(); }

  protected:
    Gunman(std::string symbol, const GunSpec& spec);

    // The gun as a child, moved to its mount, and the marker as a child.
    void addGun();
    // The marker at the tip of the gun's current rotation. Run first in a frame, so a
    // shot leaves from the tip of the previous frame's aim.
    void gunPointUpdate();
    // The aim by the previous frame's facing, normalised and clamped, then the facing rule.
    void aimAtCommando();
    // Bullet and flash from the marker, or its mirror image unless facing right at scale
    // exactly 1; the sound is the caller's. `step` runs after each move, `ended` after the
    // bullet's clean-up.
    void fireGun(std::function<void(Bullet&)> step = {}, std::function<void()> ended = {});

    const GunSpec spec_;
    pf::ClipPtr gun_;
    pf::ClipPtr gunPoint_;
    // This frame's aim in rotation units, before the clamp.
    double gunAngle_ = 0;
};

}  // namespace commando
