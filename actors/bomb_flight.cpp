/*
 * Hangs a bomb's mover on its thrower's frames and takes it off when the bomb leaves its
 * container.
 */
#include "actors/bomb_flight.h"

#include <cstdint>
#include <string>

#include "platform/event.h"

namespace commando {

void flyBomb(pf::EventTarget& thrower, const BombPtr& bomb, std::function<void(bombaMc&)> step) {
    // One mover per bomb, so the key carries the bomb.
    const std::string key =
        "bulletUpdate@" + std::to_string(reinterpret_cast<std::uintptr_t>(bomb.get()));
    thrower.onFrame(key, [bomb, step = std::move(step)] { step(*bomb); });
    // Held weakly, so that the bomb's listener does not keep the thrower alive; once he is gone
    // there is no handler left to take off.
    const std::weak_ptr<pf::EventTarget> owner = thrower.weak_from_this();
    bomb->addEventListener(pf::ev::removed, "removeBomb", [owner, key](pf::Event& event) {
        if (auto t = owner.lock()) t->offFrame(key);
        event.currentTarget->removeEventListener(pf::ev::removed, "removeBomb");
    });
}

}  // namespace commando
