#include "actors/kilicli_sab_mc.h"

#include "runtime/level.h"

namespace commando {

kilicliSabMc::kilicliSabMc() : Swordsman("kilicliSabMc") {
    // It never jumps.
    jumpIzin = false;
}

std::string kilicliSabMc::kindTag() const {
    return level->config.kilicliSabNamedKilicli ? "kilicli" : "kilicliSab";
}

}  // namespace commando
