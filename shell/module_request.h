// One request for a module: made by a card press or the endless button, it lives as long
// as the module it opened.
#pragma once

#include <string>

#include "platform/clip.h"
#include "platform/module.h"

namespace commando {

struct ModuleRequest {
    std::string name;         // the module, "bolum_07" or "endless_1"
    std::string file;         // its file name, for messages
    pf::ClipPtr loadingClip;  // shown while it loads, and again while it reloads
    pf::LoaderPtr loader;
};

}  // namespace commando
