// How an actor's strike kills the commando.
#include "actors/actor.h"
#include "platform/art/library.h"

namespace commando {

// Needs the level that add found: commando and myBackground are used unchecked. Afterwards `blood`
// names the newest splash, whatever it held before.
void Actor::protocolKill(pf::Sound& scream, pf::ClipPtr& blood, pf::ChannelPtr* screamChannel) {
    blood = pf::art::library().create("bloodMc");
    commando->setVisible(false);
    myBackground->addChild(blood);
    blood->setPosition(commando->x(), commando->y());
    if (screamChannel) {
        playInto(scream, *screamChannel);
    } else {
        scream.play();
    }
    commando->isDead = true;
}

}  // namespace commando
