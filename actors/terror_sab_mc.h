// The stationary rifleman: the rifleman without a kind tag, a keep-off distance or a walk.
#pragma once

#include "actors/kind.h"
#include "actors/terror_mc.h"

namespace commando {

class terrorSabMc : public terrorMc {
  public:
    static constexpr Kind kind = Kind::terrorSab;
    terrorSabMc();

    pf::ChannelPtr& terrorSabSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    void setUp() override;
    void terror_walkOrNot() override;
};

}  // namespace commando
