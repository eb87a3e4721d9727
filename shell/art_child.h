// Finding the authored children the shell's code drives.
#pragma once

#include <string>

#include "platform/clip.h"

namespace commando {

// The named child clip of `parent`; a missing one is a fault of the art and throws
// pf::art::ArtError naming it.
pf::Clip& requireClip(const pf::Container& parent, const std::string& name);

}  // namespace commando
