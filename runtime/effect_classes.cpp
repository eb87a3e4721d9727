/*
 * Binds the effect and prop symbols to their C++ classes while at least one EffectClasses object
 * exists. The shared count lets the first one register and the last one unregister, so overlapping
 * levels neither bind twice nor lose their classes early.
 */
#include "runtime/effect_classes.h"

#include <memory>

#include "actors/boom_mc.h"
#include "actors/kan_effect_mc.h"
#include "actors/kapi_terror_mc.h"
#include "actors/orvel_into_15.h"
#include "platform/art/library.h"
#include "runtime/door.h"
#include "runtime/gate.h"
#include "runtime/gate_switch.h"
#include "runtime/key_card.h"
#include "runtime/stake.h"
#include "runtime/water.h"

namespace commando {
namespace {

// Must name the same symbols the constructor registers: the destructor walks this list, and one
// left out would stay bound.
const char* const kSymbols[] = {"boomMc",  "kanEffectMc",   "kapiTerrorMc", "orvel_into_15",
                                "gateMc",  "gateSwitchMc",  "kapiMc",       "cardMc",
                                "kazikMc", "ruinsStakesMc", "waterMc"};

// A reloaded level may be built before the one it replaces is gone.
int holders = 0;

template <class T>
pf::art::ClipFactory factoryOf() {
    return [] { return std::make_shared<T>(); };
}

// A prop class draws itself from its symbol's art.
template <class T>
pf::art::ClipFactory propOf(const char* symbol) {
    // Captures the pointer, not the text, so the symbol must outlive the factory; the string
    // literals passed below do.
    return [symbol] {
        auto prop = std::make_shared<T>();
        pf::art::library().build(*prop, symbol);
        return prop;
    };
}

}  // namespace

EffectClasses::EffectClasses() {
    // The old count decides: 0 registers, while a second holder sees 1 and returns.
    if (holders++ > 0) return;
    pf::art::Library& art = pf::art::library();
    art.registerClass("boomMc", factoryOf<BoomMc>());
    art.registerClass("kanEffectMc", factoryOf<KanEffectMc>());
    art.registerClass("kapiTerrorMc", factoryOf<KapiTerrorMc>());
    art.registerClass("orvel_into_15", factoryOf<OrvelInto15>());
    art.registerClass("gateMc", propOf<Gate>("gateMc"));
    art.registerClass("gateSwitchMc", propOf<GateSwitch>("gateSwitchMc"));
    art.registerClass("kapiMc", propOf<Door>("kapiMc"));
    art.registerClass("cardMc", propOf<KeyCard>("cardMc"));
    art.registerClass("kazikMc", propOf<Stake>("kazikMc"));
    art.registerClass("ruinsStakesMc", propOf<Stake>("ruinsStakesMc"));
    art.registerClass("waterMc", propOf<Water>("waterMc"));
}

EffectClasses::~EffectClasses() {
    // The new count decides: with two holders the first to go leaves 1 and unbinds nothing, the
    // second leaves 0 and unbinds all.
    if (--holders > 0) return;
    pf::art::Library& art = pf::art::library();
    for (const char* symbol : kSymbols) art.unregisterClass(symbol);
}

}  // namespace commando
