// Closing the level: the one way every path that ends a level hands it back to the shell.
#include "platform/app.h"
#include "runtime/level.h"

namespace commando {

void Level::closeLevel(const std::string& event) {
    // A level that has closed sends nothing more, even where no shell took it away.
    if (gameClosed) return;
    gameClosed = true;
    pf::Device& device = pf::App::get().device();
    device.removeEventListener(pf::ev::activate, ownKey_);
    device.removeEventListener(pf::ev::deactivate, ownKey_);
    device.removeEventListener(pf::ev::keyDown, ownKey_);
    // The shell unloads the level before this returns.
    dispatchEvent(event);
}

}  // namespace commando
