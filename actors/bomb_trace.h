// What a headless run records of the bombs in flight, frame by frame.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/container.h"

namespace commando {

// Appends one entry per bomb of the container, in child order, to the list `bombs` of
// `out`, which is made if it is missing.
void traceBombs(const pf::Container* bombContainer, nlohmann::json& out);

}  // namespace commando
