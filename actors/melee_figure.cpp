#include "actors/melee_figure.h"

namespace commando {
namespace {

// A figure laughs once it first stands less than this right of the commando.
constexpr double kLaughRange = 700;

}  // namespace

MeleeFigure::MeleeFigure(std::string symbol, const std::string& weaponName,
                         const std::string& laugh)
    : Actor(std::move(symbol)),
      vornLaughSound(std::make_shared<pf::Sound>(laugh)),
      orvelScreamSound(std::make_shared<pf::Sound>("sesler/orvel/01.mp3")),
      weapon_(childAs<pf::Clip>(weaponName)) {}

void MeleeFigure::setUp() {
    behave("act", [this] { act(); });
}

void MeleeFigure::tearDown() {
    classChannel()->stop();
}

void MeleeFigure::act() {
    if (!weapon_) return;
    // Its own death does not stop the blow of this frame.
    if (commando->visible() && commando->ghost && weapon_->hitTestObject(*commando->ghost) &&
        lethal(weapon_->currentFrame())) {
        protocolKill(*orvelScreamSound, classWide().blood, &commandoSoundChannel);
    }
    if (isDead) {
        classChannel()->stop();
        stopBehaving("act");
    }
    if (weapon_->currentFrame() == attackFrame()) playInto(attackSound(), classChannel());
    if (laughIzin && x() < commando->x() + kLaughRange) {
        vornLaughSound->play();
        laughIzin = false;
    }
    jumpAndWalk();
    faceCommando();
}

}  // namespace commando
