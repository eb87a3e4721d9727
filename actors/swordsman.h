// What the two swordsmen share: the sword, its lethal frames and shouts, and a laugh drawn
// once when the figure is made.
#pragma once

#include <string>

#include "actors/melee_figure.h"

namespace commando {

class Swordsman : public MeleeFigure {
  public:
    pf::SoundPtr kilicAssaultSound;
    pf::SoundPtr kilicAragazSound;

  protected:
    explicit Swordsman(std::string symbol);

    bool lethal(int weaponFrame) const override { return weaponFrame >= 42 && weaponFrame <= 46; }
    int attackFrame() const override { return 42; }
    pf::Sound& attackSound() override;
};

}  // namespace commando
