// The jet-pack gunman: a rifleman that rises on its jet pack instead of jumping, its flame
// showing while it is off the ground.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/gunman.h"
#include "platform/sound.h"

namespace commando {

class jetMc : public Gunman {
  public:
    static constexpr Kind kind = Kind::jet;
    jetMc();

    pf::ClipPtr& gun = gun_;
    pf::ClipPtr& gunPoint = gunPoint_;
    double& gun_angle = gunAngle_;
    int randomNum = 0;
    int randomJumpChance = 0;
    int randomShootChance = 0;
    pf::SoundPtr gunSound;
    pf::DisplayObject* jetFlame = nullptr;

    pf::ChannelPtr& jetSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    void setUp() override;

  private:
    void jet_shootOrNot();
    void jet_walkOrNot();
    void shoot_gun();
};

}  // namespace commando
