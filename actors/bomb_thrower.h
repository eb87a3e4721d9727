// What the bomb thrower, the tank and the cannon share: a launch marker, a throw drawn by
// chance, and the throw itself, which sends a bomb sideways from the launch point.
#pragma once

#include <string>

#include "actors/actor.h"
#include "actors/bomba_mc.h"
#include "platform/sound.h"

namespace commando {

class BombThrower : public Actor {
  public:
    pf::ClipPtr riflePoint;
    int randomShootChance = 0;
    pf::SoundPtr shootSound;

  protected:
    // The marker sits at (markerX, markerY) in the thrower's own coordinates.
    BombThrower(std::string symbol, const std::string& shootSoundPath, double markerX,
                double markerY);

    struct Launch {
        double x;
        double y;
        bool toRight;
    };
    // Where this throw leaves from and which way it flies; the flash, if any, is in place.
    virtual Launch launch() const = 0;
    // The thrower and the tank show a flash and keep their shot's channel; the cannon not.
    virtual bool keepsShot() const { return true; }

    void addMarker();
    // A draw of 0 ... chances - 1; on 1, a throw.
    void throwByChance(int chances);
    void shoot();

  private:
    double markerX_;
    double markerY_;
};

}  // namespace commando
