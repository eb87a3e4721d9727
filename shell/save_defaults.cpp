/*
 * Keeps one ordered table of defaults and copies into a record just the entries it lacks, so
 * progress already saved survives.
 */
#include "shell/save_defaults.h"

#include <string>
#include <utility>
#include <vector>

namespace commando {

const std::vector<std::pair<std::string, pf::StoreValue>>& saveDefaults() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The explicit types pick the stored type.
    static const std::vector<std::pair<std::string, pf::StoreValue>> defaults = {
        {"simdikiBolum", std::string("bolum_01")},
        {"bolumNo", int64_t{1}},
        {"barrelNo", int64_t{6}},
        {"blockNo", int64_t{29}},
        {"checkPoint", int64_t{1}},
        {"score", int64_t{0}},
        {"best", int64_t{0}},
    };
    return defaults;
}

int writeMissingDefaults(pf::SharedObject& record) {
    int written = 0;
    for (const auto& [key, value] : saveDefaults()) {
        if (!record.missing(key)) continue;
        record.set(key, value);
        record.flush();
        ++written;
    }
    return written;
}

}  // namespace commando
