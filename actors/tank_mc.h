// The tank: rolls a short way back and forth, crushes the commando under its tracks and
// fires bombs to its front by chance. It never turns and never looks at its own death.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/bomb_thrower.h"
#include "platform/sound.h"

namespace commando {

class tankMc : public BombThrower {
  public:
    static constexpr Kind kind = Kind::tank;
    tankMc();

    int walkRange_ileri = 0;
    int walkRange_geri = 0;
    pf::SoundPtr orvelScreamSound;

    pf::ChannelPtr& tankSoundChannel() const { return classChannel(); }
    // The blood of the latest crush by any tank of the level.
    pf::ClipPtr& blood() const { return classWide().blood; }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool revivesCommando() const override { return true; }
    void setUp() override;
    Launch launch() const override;

  private:
    void act();
    void crush();
    void patrol();
};

}  // namespace commando
