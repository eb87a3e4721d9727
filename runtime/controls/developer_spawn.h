// Developer keys: letters and digits spawn each kind of enemy ahead of the commando, so that
// every kind can be tried out in a window (`commando --dev-keys`).
#pragma once

namespace commando {

class Level;

// Listens for the keys on the level when the app's developer keys are on.
void enableDeveloperSpawn(Level& level);

}  // namespace commando
