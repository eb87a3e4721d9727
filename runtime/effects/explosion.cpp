/*
 * Creates the explosion from the art library; callers add and place it.
 */
#include "runtime/effects/explosion.h"

#include "platform/art/library.h"

namespace commando {

pf::ClipPtr makeBoom() {
    return pf::art::library().create("boomMc");
}

}  // namespace commando
