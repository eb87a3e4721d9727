// The helicopter: hovers above the commando and sways about his x, drops bullets straight
// down, and kills him when its rotor touches him. It lives in heliContainer, out of the
// world step's reach: it never falls, and only bullets bring it down.
#pragma once

#include "actors/actor.h"
#include "actors/kind.h"
#include "platform/sound.h"

namespace commando {

class heliMc : public Actor {
  public:
    static constexpr Kind kind = Kind::heli;
    heliMc();

    // The body: bullets hit it; its `props` (the rotor) kill and its `health` counts hits.
    pf::Clip* heliInto = nullptr;
    // The rotor sound may start again.
    bool heliSoundAllow = true;
    pf::SoundPtr heliSound;
    pf::SoundPtr shootSound;
    pf::SoundPtr orvelScreamSound;
    pf::ClipPtr blood;
    pf::ChannelPtr commandoSoundChannel;
    // Only its numbers are used: where the next drop starts.
    pf::ClipPtr gunPoint;
    int randomShootChance = 0;

    pf::ChannelPtr& heliSoundChannel() const { return classChannel(); }

  protected:
    bool revivesCommando() const override { return true; }
    void setUp() override;

  private:
    void yapayZeka();
    void addGunPoint();
    void gunPointUpdate();
    void rotorSound();
    void drop();
    void hover();
};

}  // namespace commando
