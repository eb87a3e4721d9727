// The cannon: stands in the world layer, where no bullet or blast reaches it, and fires
// bombs to its front by chance for as long as the level runs, after its end too.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/bomb_thrower.h"

namespace commando {

class tenekePointMc : public BombThrower {
  public:
    static constexpr Kind kind = Kind::tenekePoint;
    tenekePointMc();

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool revivesCommando() const override { return true; }
    void setUp() override;
    Launch launch() const override;
    // Its shot keeps no channel, and it shows no flash.
    bool keepsShot() const override { return false; }
};

}  // namespace commando
