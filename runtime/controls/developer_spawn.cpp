// Spawning by key, through the same protocol as the scripts: made, held in its roster field,
// added, then placed.
#include "runtime/controls/developer_spawn.h"

#include "actors/kind.h"
#include "platform/app.h"
#include "platform/art/library.h"
#include "runtime/level.h"
#include "runtime/script/script_actions.h"

namespace commando {

namespace {

// Key 0 is refused first, or it would match a row whose developerKey is 0.
const KindRow* keyed(int keyCode) {
    if (keyCode == 0) return nullptr;
    for (const KindRow& row : kindRows())
        if (row.developerKey == keyCode) return &row;
    return nullptr;
}

void spawnAhead(Level& level, const KindRow& row) {
    auto clip = pf::art::library().create(row.symbol);
    auto figure = std::dynamic_pointer_cast<Figure>(clip);
    if (!figure || !level.commando) return;
    const bool heli = row.kind == Kind::heli;
    // hitHelicopter only tests a helicopter whose parent is heliContainer.
    pf::Container* into =
        heli && level.heliContainer ? level.heliContainer.get() : level.insContainer.get();
    // Replaces the roster's earlier figure of this kind, which is not taken out of its container
    // here.
    level.roster[row.kind] = figure;
    if (heli) figure->isDead = false;
    into->addChild(figure);
    // Ahead follows his facing: at x 1000 with scaleX -1 the figure lands at x 300.
    const double ahead = level.commando->scaleX() >= 0 ? 700 : -700;
    figure->setPosition(level.commando->x() + ahead, level.commando->y() - (heli ? 300 : 150));
}

}  // namespace

void enableDeveloperSpawn(Level& level) {
    // Read once, here: turning the keys on later adds no listener to this level.
    if (!pf::App::get().developerKeys) return;
    level.addEventListener(pf::ev::keyDown, "developerSpawn", [&level](pf::Event& e) {
        if (const KindRow* row = keyed(e.keyCode)) spawnAhead(level, *row);
    });
}

}  // namespace commando
