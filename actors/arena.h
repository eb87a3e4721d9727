// What an actor sees of the level it plays in: the level at the root of the display it is
// added to implements this, and the actors know nothing else of the level runtime.
#pragma once

#include "actors/actor_classes.h"
#include "actors/world.h"

namespace commando {

// Level settings that change how an actor behaves.
struct ActorSettings {
    // The sabotaging swordsman is counted, and named, with the walking ones.
    bool kilicliSabNamedKilicli = false;

    bool operator==(const ActorSettings&) const = default;
};

class Arena {
  public:
    // myBackground, which names the commando once the set-up has run.
    virtual World* arenaWorld() = 0;
    // What each actor class shares in this level.
    virtual ActorClasses& arenaClasses() = 0;
    virtual const ActorSettings& actorSettings() const = 0;

  protected:
    ~Arena() = default;
};

}  // namespace commando
