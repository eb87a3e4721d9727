// The save record "vornData": its keys with their defaults, in the order they are written.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/store.h"

namespace commando {

inline constexpr const char* kSaveName = "vornData";
inline constexpr const char* kSavePath = "/";

// The seven keys in writing order, each with its default.
const std::vector<std::pair<std::string, pf::StoreValue>>& saveDefaults();

// Writes the default of every key that is absent or null, flushing after each one. A key
// holding a value of any other type keeps it. Returns how many defaults were written.
int writeMissingDefaults(pf::SharedObject& record);

}  // namespace commando
