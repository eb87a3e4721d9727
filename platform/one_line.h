// Messages for the player's terminal: a fault that lists several problems still takes one line,
// and a line stays short enough to read whatever the file it quotes holds.
#pragma once

#include <string>
#include <string_view>

namespace pf {

// The longest line told, and the most of any one piece of a file quoted in it.
inline constexpr size_t kLongestLine = 2000;
inline constexpr size_t kLongestQuote = 60;

// The text with each line break turned into "; " and other control characters into spaces,
// cut to kLongestLine with the whole length told.
std::string oneLine(std::string_view text);

// A piece of a file for a message: as it is, or its start and how long it is.
std::string excerpt(std::string_view piece);

}  // namespace pf
