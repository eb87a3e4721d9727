#include "runtime/effects/effect_classes.h"

#include <memory>
#include <vector>

#include "actors/boom_mc.h"
#include "actors/kan_effect_mc.h"
#include "actors/kapi_terror_mc.h"
#include "actors/orvel_into_15.h"
#include "platform/art/library.h"
#include "runtime/props/door.h"
#include "runtime/props/gate.h"
#include "runtime/props/gate_switch.h"
#include "runtime/props/key_card.h"
#include "runtime/props/stake.h"
#include "runtime/props/water.h"

namespace commando {
namespace {

// A reloaded level may be built before the one it replaces is gone.
int holders = 0;

struct EffectClass {
    const char* symbol;
    pf::art::ClipFactory make;
};

template <class T>
EffectClass effectOf(const char* symbol) {
    return {symbol, [] { return std::make_shared<T>(); }};
}

// A prop class draws itself from its symbol's art.
template <class T>
EffectClass propOf(const char* symbol) {
    return {symbol, [symbol] {
                auto prop = std::make_shared<T>();
                pf::art::library().build(*prop, symbol);
                return prop;
            }};
}

// Every class this library binds to a symbol, unbound again when the last level goes.
const std::vector<EffectClass>& effectClasses() {
    static const std::vector<EffectClass> classes = {
        effectOf<boomMc>("boomMc"),
        effectOf<kanEffectMc>("kanEffectMc"),
        effectOf<kapiTerrorMc>("kapiTerrorMc"),
        effectOf<orvel_into_15>("orvel_into_15"),
        propOf<Gate>("gateMc"),
        propOf<GateSwitch>("gateSwitchMc"),
        propOf<Door>("kapiMc"),
        propOf<KeyCard>("cardMc"),
        propOf<Stake>("kazikMc"),
        propOf<Stake>("ruinsStakesMc"),
        propOf<Water>("waterMc"),
    };
    return classes;
}

}  // namespace

EffectClasses::EffectClasses() {
    if (holders++ > 0) return;
    pf::art::Library& art = pf::art::library();
    for (const EffectClass& c : effectClasses()) art.registerClass(c.symbol, c.make);
}

EffectClasses::~EffectClasses() {
    if (--holders > 0) return;
    pf::art::Library& art = pf::art::library();
    for (const EffectClass& c : effectClasses()) art.unregisterClass(c.symbol);
}

}  // namespace commando
