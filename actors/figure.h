// A figure of insContainer: the commando or a walking enemy, with the flags the world step
// moves it by and the boxes it is tested with.
#pragma once

#include <memory>
#include <string>

#include "platform/art/library.h"
#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class Figure : public pf::Clip {
  public:
    // A figure drawn by code: add the children, then bindParts().
    Figure() = default;
    // A figure built from an art symbol, its parts bound.
    Figure(const pf::art::Library& art, const std::string& symbol);

    // Finds ghost, ghostBottom, legs and health among the children; a missing part stays null.
    void bindParts();

    // The class-wide channel of the figure's kind (the latest attack sound any member
    // started), whose volume the world step sets from the kind's latest figure. Kinds
    // without one return null.
    virtual pf::SoundChannel* kindSoundChannel() const { return nullptr; }

    // Fall speed in units per frame, down positive; 0 is standing.
    int gravity = 0;
    // Whether the last block tested in the previous pass carried the figure.
    bool grounded = false;
    bool isDead = false;
    bool isWalking = false;
    // May jump.
    bool jumpIzin = true;
    // May splash on entering water.
    bool splashIzin = true;

    // Body box: side push-out, blasts, bullets, strikes.
    pf::DisplayObject* ghost = nullptr;
    // Feet box: landing.
    pf::DisplayObject* ghostBottom = nullptr;
    // Walk cycle.
    pf::Clip* legs = nullptr;
    // Hit counter of the tougher figures.
    pf::Clip* health = nullptr;
};

using FigurePtr = std::shared_ptr<Figure>;

}  // namespace commando
