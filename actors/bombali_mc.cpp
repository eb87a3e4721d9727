#include "actors/bombali_mc.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr double kLaughRange = 700;
constexpr double kRunSpeed = 10;
// He stops this close to the commando on the side he faces.
constexpr double kNear = 50;
// The blast is set off this far below his origin.
constexpr double kBlastDrop = 15;
// A blast kills in its first five frames.
constexpr int kLethalFrames = 5;

}  // namespace

bombaliMc::bombaliMc()
    : Actor("bombaliMc"),
      vornLaughSound(std::make_shared<pf::Sound>("sesler/human/08.mp3")),
      hitRec(getChildByName("hitRec")) {}

void bombaliMc::setUp() {
    behave("act", [this] { act(); });
}

void bombaliMc::tearDown() {
    bombaliSoundChannel()->stop();
}

void bombaliMc::act() {
    if (hitRec && commando->visible() && hitRec->hitTestObject(*commando)) {
        blowUp();
        return;
    }
    if (laughIzin && x() < commando->x() + kLaughRange) {
        vornLaughSound->play();
        laughIzin = false;
    }
    randomJumpChance = drawBelow(50);
    if (canJump() && randomJumpChance == 1) actorJump(200, 0.4);
    walkInBand(kNear, kRunSpeed);
    faceCommando();
}

void bombaliMc::blowUp() {
    stopBehaving("act");
    blast = pf::art::library().create("boomMc");
    myBackground->addChild(blast);
    blast->setPosition(x(), y() + kBlastDrop);
    // Not hidden: the world step takes him out.
    isDead = true;
    // Not behaviour: his removal does not end the watch over his blast.
    onFrame("commandoBomb", [this] { commandoBomb(); });
}

void bombaliMc::commandoBomb() {
    if (blast->currentFrame() > kLethalFrames) {
        offFrame("commandoBomb");
        return;
    }
    if (commando->visible() && blast->hitTestObject(*commando)) {
        offFrame("commandoBomb");
        commando->isDead = true;
    }
}

}  // namespace commando
