// The flame-thrower man: patrols back and forth on a fixed cycle without ever turning, with
// a flame in front of him that burns the commando on its burning frames. The flame is his
// own for as long as he is seen: it outlives a man who is killed but left standing.
#pragma once

#include "actors/actor.h"
#include "actors/kind.h"
#include "platform/sound.h"

namespace commando {

class flameBubaMc : public Actor {
  public:
    static constexpr Kind kind = Kind::flameBuba;
    flameBubaMc();

    pf::ChannelPtr commandoSoundChannel;
    // The latest burn clip; nothing removes burn clips.
    pf::ClipPtr burn;
    int walkRange_ileri = 0;
    int walkRange_geri = 0;
    pf::SoundPtr orvelScreamSound;
    pf::SoundPtr flamerSound;
    pf::ClipPtr flamerPoint;
    // In myBackground, beside the man; empty once he has been hidden.
    pf::ClipPtr flame;
    // Placed in the art where the flame starts.
    pf::Clip* point = nullptr;

    pf::ChannelPtr& flameBubaSoundChannel() const { return classChannel(); }

  protected:
    void setUp() override;

  private:
    void addFlamer();
    void shoot_flamer();
    void walk_flameBuba();
    // The flame's two handlers run on the man, whether or not he is on the display.
    void bulletUpdate();
    void bulletHit();
};

}  // namespace commando
