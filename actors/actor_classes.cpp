#include "actors/actor_classes.h"

#include <functional>
#include <memory>
#include <utility>

#include "actors/actor.h"
#include "actors/balta_47.h"
#include "actors/bomba_mc.h"
#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/bullet.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/dreska_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/heli_bullet_mc.h"
#include "actors/heli_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_into_68.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilic_71.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/mini_mc.h"
#include "actors/saw_42.h"
#include "actors/sniperci_mc.h"
#include "actors/tank_mc.h"
#include "actors/teneke_point_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"
#include "platform/art/library.h"

namespace commando {
namespace {

template <class T>
std::pair<const char*, pf::art::ClipFactory> classOf(const char* symbol) {
    return {symbol, [] { return std::make_shared<T>(); }};
}

// Every symbol whose clips carry code of their own.
const std::pair<const char*, pf::art::ClipFactory> kClasses[] = {
    classOf<Bullet>("bulletMc"),
    classOf<terrorMc>("terrorMc"),
    classOf<terrorSabMc>("terrorSabMc"),
    classOf<kelAdamMc>("kelAdamMc"),
    classOf<kelAdamInto_68>("kelAdamInto_68"),
    classOf<jetMc>("jetMc"),
    classOf<miniMc>("miniMc"),
    classOf<sniperciMc>("sniperciMc"),
    classOf<chainSawMc>("chainSawMc"),
    classOf<saw_42>("saw_42"),
    classOf<deccalMc>("deccalMc"),
    classOf<balta_47>("balta_47"),
    classOf<kilicliMc>("kilicliMc"),
    classOf<kilicliSabMc>("kilicliSabMc"),
    classOf<kilic_71>("kilic_71"),
    classOf<heliMc>("heliMc"),
    classOf<heliBulletMc>("heliBulletMc"),
    classOf<flameBubaMc>("flameBubaMc"),
    classOf<bombaliMc>("bombaliMc"),
    classOf<dreskaMc>("dreskaMc"),
    classOf<bombaMc>("bombaMc"),
    classOf<bomberTerrorMc>("bomberTerrorMc"),
    classOf<tankMc>("tankMc"),
    classOf<tenekePointMc>("tenekePointMc"),
};

// A reloaded level is built before the old one is gone: the classes stay registered while
// any level lives.
int levelsAlive = 0;
}  // namespace

ActorClasses::ActorClasses() {
    if (levelsAlive++ == 0) {
        pf::art::Library& art = pf::art::library();
        for (const auto& [symbol, factory] : kClasses) art.registerClass(symbol, factory);
    }
}

ActorClasses::~ActorClasses() {
    if (--levelsAlive == 0) {
        pf::art::Library& art = pf::art::library();
        for (const auto& entry : kClasses) art.unregisterClass(entry.first);
    }
}

ActorClasses::ClassWide& ActorClasses::of(const std::string& symbol) {
    ClassWide& shared = classes_[symbol];
    if (!shared.channel) shared.channel = std::make_shared<pf::SoundChannel>();
    return shared;
}

}  // namespace commando
