// Timers count clock time; the frame loop fires them between frames.
#include "platform/timer.h"

#include "platform/app.h"

namespace pf {

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() {
    if (App::exists()) App::get().removeTimer(this);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    nextAt_ = App::get().now() * 1000.0 + delayMs_;
    App::get().addTimer(this);
}

void Timer::stop() {
    running_ = false;
    if (App::exists()) App::get().removeTimer(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

}  // namespace pf
