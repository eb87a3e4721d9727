// Turns wall-clock time into a whole number of fixed-length game ticks.
#pragma once

namespace pf {

class FramePacer {
  public:
    // `maxCatchUp` bounds the ticks run at once after a slow frame; time beyond it is
    // dropped so that the game slows down instead of falling ever further behind.
    explicit FramePacer(double frameSeconds, int maxCatchUp = 5);

    // Adds the time since the last call and returns how many ticks are due now.
    int advance(double seconds);
    // Time until the next tick falls due.
    double untilNext() const;

  private:
    double frame_;
    int maxCatchUp_;
    double owed_ = 0;
};

}  // namespace pf
