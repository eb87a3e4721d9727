/*
 * Reuses the rifleman's gun and shooting steps; its walk step only draws for a jump.
 */
#include "actors/terror_sab_mc.h"

namespace commando {

terrorSabMc::terrorSabMc() : terrorMc("terrorSabMc") {}

void terrorSabMc::setUp() {
    addKeles();
    terrorYapayZeka();
}

void terrorSabMc::terror_walkOrNot() {
    jumpByChance();
}

}  // namespace commando
