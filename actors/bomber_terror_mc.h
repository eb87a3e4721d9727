// The bomb thrower: stands, turns to face the commando and throws bombs at him by chance.
// Unlike the other actors he sets himself up the first time he is put in any container, on
// the display or not, and only then.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/bomb_thrower.h"

namespace commando {

class bomberTerrorMc : public BombThrower {
  public:
    static constexpr Kind kind = Kind::bomberTerror;
    bomberTerrorMc();

    pf::ChannelPtr& bomberTerrorSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool revivesCommando() const override { return true; }
    void setUp() override;
    Launch launch() const override;

  private:
    void act();
};

}  // namespace commando
