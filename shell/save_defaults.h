// The save record "vornData": its keys with their defaults, in the order they are written.
#pragma once

#include "platform/store.h"

namespace commando {

inline constexpr const char* kSaveName = "vornData";
inline constexpr const char* kSavePath = "/";

// Writes the default of every key that is absent or null, flushing after each one. A key
// holding a value of any other type keeps it. Returns how many defaults were written.
int writeMissingDefaults(pf::SharedObject& record);

}  // namespace commando
