// The walking swordsman: closes in on the commando from up to 1000 to his right.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/swordsman.h"

namespace commando {

class kilicliMc : public Swordsman {
  public:
    static constexpr Kind kind = Kind::kilicli;
    kilicliMc();

    pf::ChannelPtr& kilicliSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    void jumpAndWalk() override;
};

}  // namespace commando
