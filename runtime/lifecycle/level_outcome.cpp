// The won and lost outcomes. The first outcome stands: neither runs once either has.
#include "runtime/level.h"
#include "runtime/lifecycle/outcome_panel.h"
#include "runtime/lifecycle/progression.h"

namespace commando {
namespace {

// Without the panel: the horror leaves and the level goes straight back to the level select.
void wonWithoutPanel(Level& level) {
    level.youWon = true;
    const FigurePtr& horror = level.roster[Kind::dreska];
    if (horror && horror->parent() == level.insContainer.get()) {
        level.insContainer->removeChild(horror.get());
    }
    applyProgression(*level.sharedData);
    level.closeLevel("closeChild");
}

}  // namespace

void Level::youLoseScreen() {
    if (youWon || youLost) return;
    youLost = true;
    presentOutcome(*this, sounds.failSound, lostPanel());
}

void Level::youWinScreen() {
    if (youWon || youLost) return;
    if (!config.wonPanel) {
        wonWithoutPanel(*this);
        return;
    }
    youWon = true;
    applyProgression(*sharedData);
    presentOutcome(*this, sounds.winnerSound, wonPanel());
}

}  // namespace commando
