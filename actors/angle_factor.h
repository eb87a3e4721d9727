// Radians per unit of rotation. The game converts its aims with 3/180 both ways, which
// draws guns a little steeper than they shoot; one gunman uses true degrees.
#pragma once

#include <numbers>

namespace commando {

inline constexpr double kGameAngle = 3.0 / 180.0;
inline constexpr double kTrueDegree = std::numbers::pi / 180.0;

}  // namespace commando
