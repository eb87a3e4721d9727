/*
 * Builds the blood art, loads four cries and starts one of them during construction, then leaves a
 * script to hold the clip at its rest frame.
 */
#include "actors/kan_effect_mc.h"

#include "actors/chance.h"
#include "platform/art/library.h"

namespace commando {
namespace {

constexpr int kRestFrame = 14;

}  // namespace

kanEffectMc::kanEffectMc() {
    pf::art::library().build(*this, "kanEffectMc");
    pain1Sound = std::make_shared<pf::Sound>("sesler/pain/01.mp3");
    pain2Sound = std::make_shared<pf::Sound>("sesler/pain/02.mp3");
    pain3Sound = std::make_shared<pf::Sound>("sesler/pain/03.mp3");
    pain4Sound = std::make_shared<pf::Sound>("sesler/pain/04.mp3");
    const pf::SoundPtr cries[] = {pain1Sound, pain2Sound, pain3Sound, pain4Sound};
    // The draw is 0 to 3, matching the array's indexes: a random 0.6 gives 2, pain3Sound.
    const int pick = drawBelow(4);
    painSoundChannel = cries[pick]->play();
    addFrameScript(kRestFrame, [this] { stop(); });
}

}  // namespace commando
