// The one seedable generator behind every random draw of the game.
#pragma once

#include <cstdint>

namespace pf {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    // Uniform in [0, 1).
    double next();
    // Integer part of next() * n: 0 ... n-1.
    int below(int n) { return static_cast<int>(next() * n); }

  private:
    void seed_(uint64_t s);
    uint64_t state_[4] = {};
};

// Draw from the application's generator.
double random();

}  // namespace pf
