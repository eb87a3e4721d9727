#include "actors/boom_mc.h"

#include "platform/art/library.h"

namespace commando {
namespace {

constexpr int kRestFrame = 30;

}  // namespace

boomMc::boomMc() {
    pf::art::library().build(*this, "boomMc");
    boomSound = std::make_shared<pf::Sound>("sesler/madde/05.mp3");
    // No channel is kept: a chain of blasts sounds once per blast, all at once.
    boomSound->play();
    addFrameScript(kRestFrame, [this] { stop(); });
}

}  // namespace commando
