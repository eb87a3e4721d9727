// What a headless run records of the actors, frame by frame.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/container.h"

namespace commando {

// Appends one entry per actor among the container's children, in child order, to `actors`.
void traceActorsIn(const pf::Container* container, nlohmann::json& actors);

}  // namespace commando
