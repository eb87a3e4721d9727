// What each enemy is worth when the world step takes it out of play, by the name it gives
// itself.
#pragma once

#include <string>

namespace commando {

// 0 for any name not in the table, the commando's included.
int pointsFor(const std::string& kindTag);

}  // namespace commando
