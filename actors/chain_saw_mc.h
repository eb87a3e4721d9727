// The chainsaw man: walks up to the commando and saws; lethal through the whole swing.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/melee_figure.h"

namespace commando {

class chainSawMc : public MeleeFigure {
  public:
    static constexpr Kind kind = Kind::chainSaw;
    chainSawMc();

    pf::SoundPtr sawAssaultSound;
    pf::SoundPtr sawAragazSound;

    pf::ChannelPtr& sawSoundChannel() const { return classChannel(); }
    // The blood of the latest kill by any chainsaw man of the level, which the level's
    // clean-up takes away when its inner clip `into` ends.
    static pf::ClipPtr& blood(ActorClasses& classes);

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool lethal(int weaponFrame) const override { return weaponFrame >= 2; }
    int attackFrame() const override { return 2; }
    pf::Sound& attackSound() override;
    void jumpAndWalk() override;
};

}  // namespace commando
