/*
 * Ties an actor's working life to the display: arrival finds the level through the root and ends
 * in the class's setUp, departure takes off the listed behaviour and then calls tearDown. Handlers
 * started through behave are listed by key for that purpose; one started with onFrame directly is
 * not and runs on. Without a level, arena stays null and both setUp and tearDown are skipped.
 */
#include "actors/actor.h"

#include "actors/arena.h"
#include "platform/art/library.h"
#include "platform/event.h"

namespace commando {

// Figure reads `symbol` before it is moved from, as bases are initialised ahead of members.
Actor::Actor(std::string symbol) : Figure(pf::art::library(), symbol), symbol_(std::move(symbol)) {
    addEventListener(pf::ev::addedToStage, "add", [this](pf::Event&) { add(); });
    addEventListener(pf::ev::removedFromStage, "remove", [this](pf::Event&) { remove(); });
}

void Actor::add() {
    // Outside a level there is nothing to act on.
    arena = dynamic_cast<Arena*>(root());
    if (!arena || !arena->arenaWorld() || !arena->arenaWorld()->commando) {
        // Null marks "no level" for remove and kindSoundChannel, even where an arena without a
        // commando was found.
        arena = nullptr;
        return;
    }
    myBackground = arena->arenaWorld();
    commando = myBackground->commando.get();
    if (const std::string tag = kindTag(); !tag.empty()) setName(tag);
    if (revivesCommando()) commando->isDead = false;
    bulletContainer = myBackground->childAs<pf::Container>("bulletContainer");
    bombContainer = myBackground->childAs<pf::Container>("bombContainer");
    setUp();
}

void Actor::remove() {
    for (const std::string& key : behaviour_) offFrame(key);
    behaviour_.clear();
    removeEventListener(pf::ev::addedToStage, "add");
    removeEventListener(pf::ev::removedFromStage, "remove");
    if (arena) tearDown();
}

void Actor::behave(const std::string& key, std::function<void()> fn) {
    onFrame(key, std::move(fn));
    behaviour_.push_back(key);
}

void Actor::stopBehaving(const std::string& key) {
    offFrame(key);
    std::erase(behaviour_, key);
}

// Needs arena set; kindSoundChannel tests it first.
ActorClasses::ClassWide& Actor::classWide() const {
    return arena->arenaClasses().of(symbol_);
}

pf::SoundChannel* Actor::kindSoundChannel() const {
    return arena ? classChannel().get() : nullptr;
}

void Actor::playInto(pf::Sound& sound, pf::ChannelPtr& channel) {
    if (pf::ChannelPtr started = sound.play()) channel = std::move(started);
}

}  // namespace commando
