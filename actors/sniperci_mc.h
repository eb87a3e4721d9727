// The sniper: stationary, never aims or turns; fires straight ahead in the facing the level
// gave it.
#pragma once

#include "actors/actor.h"
#include "actors/kind.h"
#include "platform/sound.h"

namespace commando {

class sniperciMc : public Actor {
  public:
    static constexpr Kind kind = Kind::sniperci;
    sniperciMc();

    int randomShootChance = 0;
    pf::SoundPtr sniperSound;
    pf::ClipPtr sniperPoint;
    // Placed in the art where the muzzle is.
    pf::Clip* point = nullptr;

    pf::ChannelPtr& sniperciSoundChannel() const { return classChannel(); }

  protected:
    void setUp() override;

  private:
    void sniperci_shootOrNot();
    void shoot_sniper();
};

}  // namespace commando
