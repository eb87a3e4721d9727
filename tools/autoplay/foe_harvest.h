// Keeps an endless run busy, for the recording and the replay of a busy hour: the refill tops
// up only when one foe is left, so a foe the player never reaches stops it for good. The
// harvest takes out the newest of two foes a while after it came, as a hit would (flagged
// dead and hidden): the world step scores it and the refill spawns the next. The same
// harvest must run in the replay as in the recording, or the runs part.
#pragma once

#include <memory>

#include "platform/display_object.h"

namespace autoplay {

// The pace of bench/endless_busy.txt, recorded with --harvest 15.
constexpr long kBusyHourHarvest = 15;

class FoeHarvest {
  public:
    explicit FoeHarvest(long afterFrames) : after_(afterFrames) {}
    // Once a frame, after the game's; `stage` is the app's stage.
    void afterFrame(long frame, pf::DisplayObject& stage);
    long taken() const { return taken_; }

  private:
    long after_;
    long taken_ = 0;
    // Held weakly, so that a new foe at the same address still counts as new.
    std::weak_ptr<pf::DisplayObject> newest_;
    long since_ = 0;
};

}  // namespace autoplay
