// Fixed-rate ticks from uneven wall-clock steps.
#include <gtest/gtest.h>

#include "platform/frame_pacer.h"

namespace {

TEST(FramePacer, TicksTable) {
    struct Case {
        const char* what;
        std::vector<double> steps;
        int ticks;
    };
    const double f = 0.1;
    const std::vector<Case> cases = {
        {"nothing yet", {0.05}, 0},
        {"remainders add up", {0.05, 0.05, 0.05}, 1},
        {"steady", {0.1, 0.1, 0.1}, 3},
        {"a short stall is caught up", {0.35}, 3},
        {"a long stall runs the cap and drops the rest", {10}, 5},
        {"after a drop the clock starts afresh", {10, 0.05}, 5},
        {"time going backwards counts as none", {-1, 0.1}, 1},
    };
    for (const auto& c : cases) {
        // A fresh pacer for each row, with ticks of 0.1 and a cap of 5, so no remainder leaks into
        // the next row. In the row {10, 0.05} the first step is worth 100 ticks but yields 5; with
        // the rest dropped, 0.05 alone is too short for a sixth.
        pf::FramePacer pacer(f, 5);
        int total = 0;
        for (double s : c.steps) total += pacer.advance(s);
        EXPECT_EQ(total, c.ticks) << c.what;
    }
}

TEST(FramePacer, WaitsOnlyUntilTheNextTick) {
    pf::FramePacer pacer(0.1, 5);
    pacer.advance(0.03);
    EXPECT_NEAR(pacer.untilNext(), 0.07, 1e-12);
}

}  // namespace
