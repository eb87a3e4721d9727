/*
 * Builds a level from its LevelConfig and takes its outside hooks down again. The constructor
 * fills the world and the level from the map, then makes the containers the config asks for. It
 * wires no input and starts no script, which is left to setUp(). Props join props_ through
 * configureProps or addProp, and the passes follow that order.
 */
#include "runtime/level.h"

#include <algorithm>
#include <cstdint>

#include "platform/app.h"
#include "platform/art/tiled_map.h"
#include "runtime/effects/art_class_registration.h"
#include "runtime/world/world_skirts.h"

namespace commando {
namespace {

// A count of 2 with "barrel_" gives barrel_1 and barrel_2, and a count of 0 gives none;
// barrelName(n) takes 1 off to index them.
std::vector<pf::Name> numbered(const std::string& prefix, int count) {
    std::vector<pf::Name> names;
    for (int n = 1; n <= count; ++n) names.emplace_back(prefix + std::to_string(n));
    return names;
}

// The set-up moves, arms and steers the placed commando: a map without one is broken.
void requireCommando(const pf::art::TiledMap& map) {
    const auto& world = map.layer("world").objects;
    const auto placed = std::find_if(world.begin(), world.end(),
                                     [](const auto& object) { return object.name == "commando"; });
    if (placed == world.end() || placed->symbol != "commandoMc") {
        throw pf::art::ArtError(map.file().string() +
                                ": layer 'world' has no 'commando' of symbol commandoMc");
    }
}

}  // namespace

Level::Level(const LevelConfig& levelConfig)
    : config(levelConfig),
      total_barrel(levelConfig.totalBarrel),
      total_block(levelConfig.totalBlock),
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
        // Comes before populate, so a broken map throws with nothing placed yet.
        requireCommando(map);
        map.populate(*myBackground, "world", art);
        addWorldSkirts(*myBackground, map.layer("world"), art);
        map.populate(*this, "root", art);
        // Has to follow populate, since it finds the props by name among the children made there.
        configureProps(map);
    }

    // Made here but not yet added to the level. A flag that is off leaves its pointer null, and
    // the bullet and bomb passes return at once on that.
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
    // With the app already gone there is nothing left to take the level off.
    if (!pf::App::exists()) return;
    pf::App& app = pf::App::get();
    app.removeTracer(ownKey_);
    app.device().removeEventListener(pf::ev::activate, ownKey_);
    app.device().removeEventListener(pf::ev::deactivate, ownKey_);
    app.device().removeEventListener(pf::ev::keyDown, ownKey_);
}

void Level::bindPlacedChildren() {
    placed.joystick = childAs<pf::Clip>("joystick");
    placed.jumpBut = childAs<pf::Clip>("jumpBut");
    placed.shootBut = childAs<pf::Clip>("shootBut");
    placed.oklar = childAs<pf::Clip>("oklar");
    placed._ortala = childAs<pf::Clip>("_ortala");
}

// Only a named object whose child is a Prop gets settings; plain art is passed over. The world
// owns the props, props_ just watches them.
void Level::configureProps(const pf::art::TiledMap& map) {
    for (const pf::art::MapObject& object : map.layer("world").objects) {
        if (object.name.empty()) continue;
        pf::DisplayObject* child = myBackground->getChildByName(object.name);
        auto prop = child ? std::dynamic_pointer_cast<Prop>(child->self()) : nullptr;
        if (!prop) continue;
        prop->configure(object);
        props_.push_back(prop);
    }
}

void Level::addProp(const PropPtr& prop, double x, double y) {
    myBackground->addChild(prop);
    prop->setPosition(x, y);
    props_.push_back(prop);
}

// Facing::own matches neither test and keeps the scale. The others overwrite it, so a figure
// scaled to 0.8 and faced right comes out at 1.
void Level::face(pf::DisplayObject& figure, Facing facing) {
    if (facing == Facing::left) figure.setScaleX(-1);
    if (facing == Facing::right) figure.setScaleX(1);
}

// Empty rather than pure, so a level without flags of its own need not override it.
void Level::traceScript(nlohmann::json& /*script*/) const {}

}  // namespace commando
