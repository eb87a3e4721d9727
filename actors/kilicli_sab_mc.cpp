#include "actors/kilicli_sab_mc.h"

#include "runtime/level.h"

namespace commando {

kilicliSabMc::kilicliSabMc() : Swordsman("kilicliSabMc") {
    // It never jumps.
    jumpIzin = false;
}

std::string kilicliSabMc::kindTag() const {
    // The first level counts it with the walking swordsmen.
    return level->config.number == 1 ? "kilicli" : "kilicliSab";
}

}  // namespace commando
