/*
 * Turns a seed into an input script, one event per line, for a run of the given number of frames.
 * One generator, drawn from in a fixed order, decides all of it, so the same seed and length
 * repeat the same text. Frame numbers never go down from one line to the next.
 */
#include "tests/robustness/monkey_input.h"

#include <random>
#include <sstream>

namespace robust {
namespace {

constexpr double kStageWidth = 1600, kStageHeight = 900;

}  // namespace

std::string monkeyInput(uint64_t seed, long frames) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> x(0, kStageWidth), y(0, kStageHeight);
    std::uniform_int_distribution<int> percent(0, 99), hold(5, 60), step(-40, 40);
    std::ostringstream out;
    long frame = 1;
    while (frame < frames) {
        const int roll = percent(rng);
        if (roll < 55) {
            out << frame << " tap " << x(rng) << ' ' << y(rng) << '\n';
        } else if (roll < 85) {
            double px = x(rng), py = y(rng);
            out << frame << " down " << px << ' ' << py << '\n';
            const long until = frame + hold(rng);
            // Moves come every second frame and stop early at the end of the run. The up below is
            // written regardless, so a press never lacks its release.
            for (; frame < until && frame < frames; frame += 2) {
                px += step(rng);
                py += step(rng);
                out << frame << " move " << px << ' ' << py << '\n';
            }
            out << frame << " up " << px << ' ' << py << '\n';
        } else if (roll < 95) {
            out << frame << " key 32\n";
        } else if (roll < 98) {
            out << frame << (roll == 95 ? " menu\n" : " home\n");
        } else {
            out << frame << " deactivate\n" << frame + 15 << " activate\n";
            frame += 15;
        }
        // The next event comes 1 to 10 frames later: a draw of 37 adds 4.
        frame += 1 + percent(rng) / 10;
    }
    return out.str();
}

}  // namespace robust
