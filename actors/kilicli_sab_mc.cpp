/*
 * Lets the arena's settings give this swordsman the kilicli tag; kindTag() reads arena, which must
 * be set by then.
 */
#include "actors/kilicli_sab_mc.h"

#include "actors/arena.h"

namespace commando {

kilicliSabMc::kilicliSabMc() : Swordsman("kilicliSabMc") {
    // It never jumps.
    jumpIzin = false;
}

std::string kilicliSabMc::kindTag() const {
    return tagOf(arena->actorSettings().kilicliSabNamedKilicli ? Kind::kilicli : kind);
}

}  // namespace commando
