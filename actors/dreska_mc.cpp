#include "actors/dreska_mc.h"

#include "actors/arena.h"
#include "actors/chance.h"
#include "platform/container.h"

namespace commando {
namespace {

constexpr double kLaughRange = 700;
constexpr double kRunSpeed = 8;
constexpr double kNear = 50;

}  // namespace

dreskaMc::dreskaMc()
    : Actor("dreskaMc"),
      vornLaughSound(std::make_shared<pf::Sound>("sesler/madde/31.mp3")),
      screamSound(std::make_shared<pf::Sound>("sesler/madde/32.mp3")) {}

void dreskaMc::setUp() {
    behave("act", [this] { act(); });
}

pf::Clip* dreskaMc::horror() const {
    // The horror is the level's own clip, over the world.
    const auto* level = dynamic_cast<const pf::Container*>(arena);
    return level ? level->childAs<pf::Clip>("horror") : nullptr;
}

void dreskaMc::act() {
    // The commando stays visible, so every frame of contact catches him again, with a
    // scream of its own over the earlier ones.
    if (commando->visible() && commando->ghost && hitTestObject(*commando->ghost)) {
        if (pf::Clip* scare = horror()) {
            scare->setVisible(true);
            scare->play();
        }
        screamSound->play();
        onFrame("winControl", [this] { winControl(); });
    }
    if (laughIzin && x() < commando->x() + kLaughRange) {
        vornLaughSound->play();
        laughIzin = false;
    }
    if (canJump()) {
        randomJumpChance = drawFromOne(3);
        if (randomJumpChance == 1) actorJump(200, 0.4);
    }
    walkInBand(kNear, kRunSpeed);
    faceCommando();
}

void dreskaMc::winControl() {
    pf::Clip* scare = horror();
    if (!scare || scare->currentFrame() != scare->totalFrames()) return;
    offFrame("winControl");
    commando->isDead = true;
    stopBehaving("act");
}

}  // namespace commando
