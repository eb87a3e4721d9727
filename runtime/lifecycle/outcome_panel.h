// What an outcome shows: the controls hidden, the music stopped, a jingle, and a panel faded
// in over the level whose inner part then falls into place with a bounce; the panel's
// buttons close the level.
#pragma once

#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/sound.h"

namespace commando {

class Level;

struct PanelButton {
    // A child of the inner part.
    std::string name;
    // The module event a tap sends.
    std::string event;
};

struct PanelSpec {
    std::string symbol;
    std::string inside;
    std::vector<PanelButton> buttons;
};

// `youWinMc`: play again, next level.
const PanelSpec& wonPanel();
// `youLoseMc`: try again, quit.
const PanelSpec& lostPanel();

// Hides the controls (their handlers stay, so a drag under way goes on), stops the music,
// plays `jingle` and puts a new panel on top of everything the level shows, at the marker
// `_ortala`. Its buttons answer at once, during the fade and the drop too.
pf::Clip& presentOutcome(Level& level, const pf::SoundPtr& jingle, const PanelSpec& panel);

}  // namespace commando
