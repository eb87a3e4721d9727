// The level's answers to the device: return to the foreground, going to the background, keys.
// The shell's own handlers of the same events have run before these.
#include "platform/sound.h"
#include "runtime/level.h"

namespace commando {

// Coming back abandons the level, whatever it showed; a level that closed sends nothing more.
void Level::handleActivate(pf::Event& /*event*/) {
    closeLevel("closeChild");
}

// Nothing restarts the music afterwards; sounds started later play as usual.
void Level::handleDeactivate(pf::Event& /*event*/) {
    pf::mixer::stopAll();
}

void Level::handleKeys(pf::Event& event) {
    if (event.keyCode == pf::key::home) pf::mixer::stopAll();
    if (event.keyCode == pf::key::menu) pf::mixer::stopAll();
    if (event.keyCode == pf::key::back) {
        // Left alone, the key would leave the game.
        event.preventDefault();
        quitUyari_native();
    }
}

}  // namespace commando
