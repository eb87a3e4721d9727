#include "runtime/effect_classes.h"

#include <memory>

#include "actors/boom_mc.h"
#include "actors/kan_effect_mc.h"
#include "actors/kapi_terror_mc.h"
#include "actors/orvel_into_15.h"
#include "platform/art/library.h"

namespace commando {
namespace {

const char* const kSymbols[] = {"boomMc", "kanEffectMc", "kapiTerrorMc", "orvel_into_15"};

// A reloaded level may be built before the one it replaces is gone.
int holders = 0;

template <class T>
pf::art::ClipFactory factoryOf() {
    return [] { return std::make_shared<T>(); };
}

}  // namespace

EffectClasses::EffectClasses() {
    if (holders++ > 0) return;
    pf::art::Library& art = pf::art::library();
    art.registerClass("boomMc", factoryOf<BoomMc>());
    art.registerClass("kanEffectMc", factoryOf<KanEffectMc>());
    art.registerClass("kapiTerrorMc", factoryOf<KapiTerrorMc>());
    art.registerClass("orvel_into_15", factoryOf<OrvelInto15>());
}

EffectClasses::~EffectClasses() {
    if (--holders > 0) return;
    pf::art::Library& art = pf::art::library();
    for (const char* symbol : kSymbols) art.unregisterClass(symbol);
}

}  // namespace commando
