// One-shot or repeating timers on the platform clock.
#pragma once

#include <memory>

#include "platform/event_target.h"

namespace pf {

// Fires "timer" every `delayMs` of clock time, `repeatCount` times (0: for ever), then
// "timerComplete". Events arrive between frames.
class Timer : public EventTarget {
  public:
    Timer(double delayMs, int repeatCount);
    ~Timer() override;

    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    double delay() const { return delayMs_; }

  private:
    friend class App;
    double delayMs_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    double nextAt_ = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace pf
