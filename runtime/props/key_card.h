// The key card (`cardMc`), made by the script where it drops: the commando takes it by
// touching its `cardInto` part.
#pragma once

#include "runtime/props/prop.h"

namespace commando {

class KeyCard : public Prop {
  public:
    bool touchedBy(const Figure& figure) const;
    // Off the world, with the bonus sound on the commando's channel.
    void take(PropStage& stage);
};

}  // namespace commando
