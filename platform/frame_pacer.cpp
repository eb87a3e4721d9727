/*
 * Unspent time stays in owed_ from call to call, and advance() takes whole frames out of it, so
 * fractions of a frame are not lost.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace pf {

FramePacer::FramePacer(double frameSeconds, int maxCatchUp)
    : frame_(frameSeconds), maxCatchUp_(std::max(1, maxCatchUp)) {}

int FramePacer::advance(double seconds) {
    // Negative, NaN or infinite times are ignored; one NaN would otherwise stay in owed_ for good.
    if (seconds > 0 && std::isfinite(seconds)) owed_ += seconds;
    const double due = std::floor(owed_ / frame_);
    // With 0.1 s frames and a limit of 5, 0.75 s owed makes 7 ticks due: 5 run and all the
    // remaining time goes.
    if (due > maxCatchUp_) {
        owed_ = 0;
        return maxCatchUp_;
    }
    owed_ -= due * frame_;
    return static_cast<int>(due);
}

double FramePacer::untilNext() const {
    return std::max(0.0, frame_ - owed_);
}

}  // namespace pf
