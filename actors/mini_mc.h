// The minigun man: fires bursts of nine, each shot leaving once the one before has flown
// three frames; a new burst may start only after one of its bullets is gone.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/gunman.h"
#include "platform/sound.h"

namespace commando {

class miniMc : public Gunman {
  public:
    static constexpr Kind kind = Kind::mini;
    miniMc();

    static constexpr int kBurst = 9;

    pf::ClipPtr& minigun = gun_;
    pf::ClipPtr& minigunPoint = gunPoint_;
    double& minigun_angle = gunAngle_;
    int randomNum = 0;
    int randomJumpChance = 0;
    int randomShootChance = 0;
    pf::SoundPtr minigunSound;
    // The next shot of the burst may leave.
    bool shoot_izin = true;
    // No burst runs; a new one may start.
    bool shootMe_izin = true;
    // Shots left in the burst.
    int shoot_time = kBurst;

    pf::ChannelPtr& miniSoundChannel() const { return classChannel(); }

  protected:
    void setUp() override;

  private:
    void mini_shootOrNot();
    void mini_walkOrNot();
    void shootMe();
    void shoot_now();
    void burstBulletFlew(const Bullet& bullet);
    void burstBulletGone();
};

}  // namespace commando
