// A figure that fights at close quarters: its weapon clip swings by its own frame script,
// and the figure kills the commando when the weapon touches his body on a lethal frame.
#pragma once

#include <string>

#include "actors/actor.h"
#include "platform/sound.h"

namespace commando {

class MeleeFigure : public Actor {
  public:
    const pf::Clip* weapon() const override { return weapon_; }

    // The laugh is still due.
    bool laughIzin = true;
    int randomJumpChance = 0;
    pf::SoundPtr vornLaughSound;
    pf::SoundPtr orvelScreamSound;
    // The scream of this figure's kill.
    pf::ChannelPtr commandoSoundChannel;

  protected:
    // `weaponName` is the weapon's instance name in the figure's art.
    MeleeFigure(std::string symbol, const std::string& weaponName, const std::string& laugh);

    bool revivesCommando() const override { return true; }
    void setUp() override;
    void tearDown() override;

    virtual bool lethal(int weaponFrame) const = 0;
    // The weapon frame that sounds the attack, and the sound it starts there.
    virtual int attackFrame() const = 0;
    virtual pf::Sound& attackSound() = 0;
    // Steps 5 and 6 of act: the walkers' jump draw and walk.
    virtual void jumpAndWalk() {}

    pf::Clip* weapon_ = nullptr;

  private:
    void act();
};

}  // namespace commando
