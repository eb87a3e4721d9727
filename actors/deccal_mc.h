// The axe man: walks up to the commando; the axe kills from the top of its fall.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/melee_figure.h"

namespace commando {

class deccalMc : public MeleeFigure {
  public:
    static constexpr Kind kind = Kind::deccal;
    deccalMc();

    pf::SoundPtr baltaAssaultSound;

    pf::ChannelPtr& deccalSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool lethal(int weaponFrame) const override { return weaponFrame >= 40; }
    int attackFrame() const override { return 40; }
    pf::Sound& attackSound() override { return *baltaAssaultSound; }
    void jumpAndWalk() override;
};

}  // namespace commando
