// xoshiro256** seeded through splitmix64: the same seed gives the same draws everywhere.
#include "platform/random.h"

#include "platform/app.h"

namespace pf {

namespace {
// Advances the caller's s, so repeated calls give different words.
uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    // k must be 1 to 63, as a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::seed_(uint64_t s) {
    // The four words differ, so the state cannot be all zero, which the generator would never
    // leave.
    for (auto& v : state_) v = splitmix(s);
}

double Random::next() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    // Keeps 53 bits, which a double holds exactly; the largest draw is 1 - 2^-53.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

double random() {
    return App::get().rng().next();
}

}  // namespace pf
