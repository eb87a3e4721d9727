// Reading a stored value as the type the caller wants, whatever type it was stored as.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/store.h"

namespace pf {

// Whole numbers as they are; finite reals within range truncated toward zero; text that is
// a number from its first character to its last ("7", "-3", "7.5"; no spaces, no sign "+")
// read as that number. Null and anything else give nothing.
std::optional<int64_t> storeValueAsInt(const StoreValue& value);
// Reals as they are, whole numbers converted, text as for storeValueAsInt (finite only).
std::optional<double> storeValueAsNumber(const StoreValue& value);
// Text as it is; numbers in plain decimal notation ("7", "-0.5", never "1e+06").
std::optional<std::string> storeValueAsText(const StoreValue& value);

}  // namespace pf
