#include "actors/actor_classes.h"

#include <functional>
#include <memory>
#include <utility>

#include "actors/balta_47.h"
#include "actors/bomba_mc.h"
#include "actors/bullet.h"
#include "actors/figure.h"
#include "actors/heli_bullet_mc.h"
#include "actors/kel_adam_into_68.h"
#include "actors/kilic_71.h"
#include "actors/kind.h"
#include "actors/saw_42.h"
#include "platform/art/library.h"

namespace commando {
namespace {

template <class T>
std::pair<const char*, pf::art::ClipFactory> classOf(const char* symbol) {
    return {symbol, [] { return std::make_shared<T>(); }};
}

// Every symbol whose clips carry code of their own, besides the kinds' own.
const std::pair<const char*, pf::art::ClipFactory> kClasses[] = {
    classOf<Bullet>("bulletMc"),   classOf<kelAdamInto_68>("kelAdamInto_68"),
    classOf<saw_42>("saw_42"),     classOf<balta_47>("balta_47"),
    classOf<kilic_71>("kilic_71"), classOf<heliBulletMc>("heliBulletMc"),
    classOf<bombaMc>("bombaMc"),
};

// A reloaded level is built before the old one is gone: the classes stay registered while
// any level lives.
int levelsAlive = 0;
}  // namespace

ActorClasses::ActorClasses() {
    if (levelsAlive++ == 0) {
        pf::art::Library& art = pf::art::library();
        for (const auto& [symbol, factory] : kClasses) art.registerClass(symbol, factory);
        for (const KindRow& row : kindRows()) art.registerClass(row.symbol, row.make);
    }
}

ActorClasses::~ActorClasses() {
    if (--levelsAlive == 0) {
        pf::art::Library& art = pf::art::library();
        for (const auto& entry : kClasses) art.unregisterClass(entry.first);
        for (const KindRow& row : kindRows()) art.unregisterClass(row.symbol);
    }
}

ActorClasses::ClassWide& ActorClasses::of(const std::string& symbol) {
    ClassWide& shared = classes_[symbol];
    if (!shared.channel) shared.channel = std::make_shared<pf::SoundChannel>();
    return shared;
}

}  // namespace commando
