// The bomb: slows by one unit a frame from its throw, starts to fall once it is down to 25,
// and lands on the level's blocks; whoever threw it moves it sideways by its `force` and
// counts its `range`, and the bomb pass explodes it at range 30. It never explodes on
// contact and passes through barrels and figures.
#pragma once

#include <memory>

#include "actors/world.h"
#include "platform/clip.h"
#include "platform/store.h"

namespace commando {

class bombaMc : public pf::Clip {
  public:
    bombaMc();

    pf::StorePtr sharedData;
    World* myBackground = nullptr;
    // Fall speed, down positive.
    int gravity = 0;
    // The sideways speed its mover applies; never below 0.
    int force = 30;
    // Frames flown, counted by its mover.
    int range = 0;
    // Resting on a block, as the last block tested left it.
    bool grounded = false;
    int sayi_block = 0;
    pf::DisplayObject* my_blocks = nullptr;
    // Read from the save record when the bomb is made: the running level's block count.
    int total_block = 0;
    bool gravityAllow = false;

  private:
    void add();
    void remove();
    void update();
};

using BombPtr = std::shared_ptr<bombaMc>;

}  // namespace commando
