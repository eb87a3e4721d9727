/*
 * Decides from two texts in the saved record whether a win raises the highest unlocked level.
 */
#include "runtime/lifecycle/progression.h"

#include <cstdint>
#include <limits>
#include <string>

namespace commando {
namespace {

constexpr int64_t kLastUnlock = 28;

std::string withoutPrefixes(std::string text) {
    const std::string prefix = "bolum_";
    // Each search starts again from the front, so a prefix formed by an erasure goes too.
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix)) {
        text.erase(at, prefix.size());
    }
    return text;
}

}  // namespace

void applyProgression(pf::SharedObject& save) {
    const int64_t bolumNo = save.getIntUpToMax("bolumNo", 1);
    // With bolumNo 7 this is "07"; a simdikiBolum of "bolum_07" strips to the same text, so 8 is
    // stored.
    const std::string kalinanBolum = (bolumNo < 10 ? "0" : "") + std::to_string(bolumNo);
    const std::string won = withoutPrefixes(save.getText("simdikiBolum", ""));
    // The largest whole number has nothing above it to unlock.
    if (won != kalinanBolum || bolumNo == kLastUnlock ||
        bolumNo == std::numeric_limits<int64_t>::max())
        return;
    save.set("bolumNo", bolumNo + 1);
    save.flush();
}

}  // namespace commando
