// The won and lost outcomes. The first outcome stands: neither runs once either has.
#include "runtime/level.h"
#include "runtime/outcome_panel.h"
#include "runtime/progression.h"

namespace commando {
namespace {

// Level 5 is won by being caught in the dark: no panel, straight back to the level select.
constexpr int kScareLevel = 5;

void caught(Level& level) {
    level.youWon = true;
    if (level.dreska && level.dreska->parent() == level.insContainer.get()) {
        level.insContainer->removeChild(level.dreska.get());
    }
    applyProgression(*level.sharedData);
    level.closeLevel("closeChild");
}

}  // namespace

void Level::youLoseScreen() {
    if (youWon || youLost) return;
    youLost = true;
    presentOutcome(*this, failSound, lostPanel());
}

void Level::youWinScreen() {
    if (youWon || youLost) return;
    if (config.number == kScareLevel) {
        caught(*this);
        return;
    }
    youWon = true;
    applyProgression(*sharedData);
    presentOutcome(*this, winnerSound, wonPanel());
}

}  // namespace commando
