// The bald gunman: one draw a frame either starts a jump at once or fires a shot in the
// next frame's aim; it aims in true degrees.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/gunman.h"
#include "platform/sound.h"

namespace commando {

class kelAdamMc : public Gunman {
  public:
    static constexpr Kind kind = Kind::kelAdam;
    kelAdamMc();

    pf::ClipPtr& mp4 = gun_;
    pf::ClipPtr& mp4Point = gunPoint_;
    double& mp4_angle = gunAngle_;
    // The frame's one draw, 0 … 49; 0 before the first.
    int randomChance = 0;
    pf::SoundPtr mp4Sound;

    pf::ChannelPtr& kelAdamSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    void setUp() override;

  private:
    void kelAdam_shootOrNot();
    void kelAdam_walkOrNot();
    void shoot_mp4();
};

}  // namespace commando
