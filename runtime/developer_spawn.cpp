// Spawning by key, through the same protocol as the scripts: made, held in its roster field,
// added, then placed.
#include "runtime/developer_spawn.h"

#include <map>
#include <string>
#include <utility>

#include "platform/app.h"
#include "platform/art/library.h"
#include "runtime/level.h"
#include "runtime/script_actions.h"

namespace commando {

namespace {

// The symbol says which art to create, the kind which roster field holds the result.
struct SpawnKey {
    const char* symbol;
    Kind kind;
};

// Looked up by the event's key code exactly as it comes; the letters are listed by their
// lower-case codes.
const std::map<int, SpawnKey>& keys() {
    static const std::map<int, SpawnKey> table = {
        {'1', {"terrorMc", Kind::terror}},     {'2', {"terrorSabMc", Kind::terrorSab}},
        {'3', {"kelAdamMc", Kind::kelAdam}},   {'4', {"jetMc", Kind::jet}},
        {'5', {"miniMc", Kind::mini}},         {'6', {"sniperciMc", Kind::sniperci}},
        {'7', {"chainSawMc", Kind::chainSaw}}, {'8', {"deccalMc", Kind::deccal}},
        {'9', {"kilicliMc", Kind::kilicli}},   {'0', {"kilicliSabMc", Kind::kilicliSab}},
        {'h', {"heliMc", Kind::heli}},         {'f', {"flameBubaMc", Kind::flameBuba}},
        {'b', {"bombaliMc", Kind::bombali}},   {'t', {"bomberTerrorMc", Kind::bomberTerror}},
        {'k', {"tankMc", Kind::tank}},
    };
    return table;
}

void spawnAhead(Level& level, const SpawnKey& key) {
    auto clip = pf::art::library().create(key.symbol);
    // Null when the symbol's clip is not a Figure; the spawn then stops before the roster or the
    // display is touched.
    auto figure = std::dynamic_pointer_cast<Figure>(clip);
    if (!figure || !level.commando) return;
    const bool heli = key.kind == Kind::heli;
    // hitHelicopter accepts only a helicopter whose parent is heliContainer; a level without that
    // container gets it among the other figures.
    pf::Container* into =
        heli && level.heliContainer ? level.heliContainer.get() : level.insContainer.get();
    // Replaces the figure held for this kind, so after a second helicopter hitHelicopter tests
    // only the newer one.
    level.roster[key.kind] = figure;
    if (heli) figure->isDead = false;
    into->addChild(figure);
    // Ahead means the way the commando faces: at x 1000 with scaleX -1 the figure appears at x
    // 300. Since y grows downwards, subtracting 150 or 300 starts it above him.
    const double ahead = level.commando->scaleX() >= 0 ? 700 : -700;
    figure->setPosition(level.commando->x() + ahead, level.commando->y() - (heli ? 300 : 150));
}

}  // namespace

void enableDeveloperSpawn(Level& level) {
    // Read once, when the level is set up: with the switch off no listener is added.
    if (!pf::App::get().developerKeys) return;
    level.addEventListener(pf::ev::keyDown, "developerSpawn", [&level](pf::Event& e) {
        auto it = keys().find(e.keyCode);
        if (it != keys().end()) spawnAhead(level, it->second);
    });
}

}  // namespace commando
