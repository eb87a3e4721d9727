// The level of the grenade launcher (levels 8, 9 and 13): the commando's rifle is a launcher
// there, and the shoot button throws a grenade along the aim whenever the launcher shows
// its ready frame. Such a level's module derives from this class; COMMANDO_LEVEL runs its setUp().
#pragma once

#include "platform/event.h"
#include "runtime/level.h"

namespace commando {

class LauncherLevel : public Level {
  public:
    explicit LauncherLevel(const LevelConfig& levelConfig) : Level(levelConfig) {}

    // Plays the launcher, and throws when it shows frame 1.
    void shoot_rifle(pf::Event& event) override;

  protected:
    template <class L>
    friend pf::DisplayObject* makeLevel();

    // The level's set-up, during which the symbol `rifleMc` makes the launcher.
    void setUp();

  private:
    void throwGrenade();
};

}  // namespace commando
