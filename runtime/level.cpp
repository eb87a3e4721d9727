#include "runtime/level.h"

#include <cstdint>

#include "platform/app.h"
#include "platform/art/tiled_map.h"
#include "runtime/art_class_registration.h"

namespace commando {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

}  // namespace

Level::Level(const LevelConfig& levelConfig)
    : config(levelConfig),
      total_barrel(levelConfig.totalBarrel),
      total_block(levelConfig.totalBlock),
      backSoundChannel(std::make_shared<pf::SoundChannel>()),
      commandoSoundChannel(std::make_shared<pf::SoundChannel>()),
      painSoundChannel(std::make_shared<pf::SoundChannel>()),
      ownKey_("level@" + std::to_string(reinterpret_cast<uintptr_t>(this))),
      barrelNames_(numbered("barrel_", levelConfig.totalBarrel)),
      blockNames_(numbered("block_", levelConfig.totalBlock)) {
    myBackground = std::make_shared<World>();
    myBackground->setName("myBackground");
    addChild(myBackground);
    if (!config.map.empty()) {
        pf::art::Library& art = pf::art::library();
        // Only while the map is built: the commando placed in it comes out a Figure.
        const ArtClassRegistration commandoClass(
            art, "commandoMc", [&art] { return std::make_shared<Figure>(art, "commandoMc"); });
        const auto map = pf::art::TiledMap::load(pf::App::get().assetPath(config.map));
        map.populate(*myBackground, "world", art);
        map.populate(*this, "root", art);
    }

    insContainer = std::make_shared<pf::Container>();
    if (config.heliContainer) heliContainer = std::make_shared<pf::Container>();
    if (config.bulletContainer) bulletContainer = std::make_shared<pf::Container>();
    if (config.bombContainer) bombContainer = std::make_shared<pf::Container>();
    if (config.splashContainer) splashContainer = std::make_shared<pf::Container>();
    if (!config.hintClips.empty()) lang = pf::App::get().device().language();
    addTracer();
}

// A module's unloading drops these by itself; a level made by the host has to.
Level::~Level() {
    if (!pf::App::exists()) return;
    pf::App& app = pf::App::get();
    app.removeTracer(ownKey_);
    app.device().removeEventListener(pf::ev::activate, ownKey_);
    app.device().removeEventListener(pf::ev::deactivate, ownKey_);
    app.device().removeEventListener(pf::ev::keyDown, ownKey_);
}

void Level::bindPlacedChildren() {
    joystick = childAs<pf::Clip>("joystick");
    jumpBut = childAs<pf::Clip>("jumpBut");
    shootBut = childAs<pf::Clip>("shootBut");
    oklar = childAs<pf::Clip>("oklar");
    _ortala = childAs<pf::Clip>("_ortala");
}

FigurePtr& Level::roster(Kind kind) {
    switch (kind) {
        case Kind::terror:
            return terror;
        case Kind::kelAdam:
            return kelAdam;
        case Kind::sniperci:
            return sniperci;
        case Kind::flameBuba:
            return flameBuba;
        case Kind::chainSaw:
            return chainSaw;
        case Kind::deccal:
            return deccal;
        case Kind::heli:
            return heli;
        case Kind::kilicli:
            return kilicli;
        case Kind::kilicliSab:
            return kilicliSab;
        case Kind::bomberTerror:
            return bomberTerror;
        case Kind::terrorSab:
            return terrorSab;
        case Kind::tank:
            return tank;
        case Kind::bombali:
            return bombali;
        case Kind::jet:
            return jet;
        case Kind::mini:
            return mini;
    }
    return terror;
}

}  // namespace commando
