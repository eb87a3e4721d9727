// The pursuer of the dark: runs and leaps after the commando. Catching him shows and plays
// the level's scare clip `horror`, and the end of that clip marks him dead, which ends the
// interlude.
#pragma once

#include "actors/actor.h"
#include "actors/kind.h"
#include "platform/sound.h"

namespace commando {

class dreskaMc : public Actor {
  public:
    static constexpr Kind kind = Kind::dreska;
    dreskaMc();

    bool laughIzin = true;
    int randomJumpChance = 0;
    pf::SoundPtr vornLaughSound;
    pf::SoundPtr screamSound;

  protected:
    bool revivesCommando() const override { return true; }
    void setUp() override;

  private:
    void act();
    // Armed by a catch: the watch on `horror`.
    void winControl();
    pf::Clip* horror() const;
};

}  // namespace commando
