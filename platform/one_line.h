// Messages for the player's terminal: a fault that lists several problems still takes one line.
#pragma once

#include <string>

namespace pf {

// The text with each line break turned into "; ".
std::string oneLine(std::string text);

}  // namespace pf
