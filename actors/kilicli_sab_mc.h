// The stationary swordsman: stands where it was put and only turns to the commando.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/swordsman.h"

namespace commando {

class kilicliSabMc : public Swordsman {
  public:
    static constexpr Kind kind = Kind::kilicliSab;
    kilicliSabMc();

    pf::ChannelPtr& kilicliSabSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override;
};

}  // namespace commando
