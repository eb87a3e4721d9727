// The rifleman: keeps a distance drawn at random from the commando, faces him, aims at him
// within limits, and jumps and shoots by chance every frame.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/gunman.h"
#include "platform/sound.h"

namespace commando {

class terrorMc : public Gunman {
  public:
    static constexpr Kind kind = Kind::terror;
    terrorMc();

    pf::ClipPtr& keles = gun_;
    pf::ClipPtr& kelesPoint = gunPoint_;
    double& keles_angle = gunAngle_;
    pf::SoundPtr kelesSound;
    // The keep-off distance R, drawn once in add.
    int randomNum = 0;
    int randomJumpChance = 0;
    int randomShootChance = 0;

    pf::ChannelPtr& terrorSoundChannel() const { return classChannel(); }

  protected:
    // The stationary rifleman is this one under another symbol.
    explicit terrorMc(std::string symbol);

    std::string kindTag() const override { return tagOf(kind); }
    void setUp() override;
    void addKeles();
    void terrorYapayZeka();
    void terror_shootOrNot();
    virtual void terror_walkOrNot();
    void shoot_keles();
    void jumpByChance();
};

}  // namespace commando
