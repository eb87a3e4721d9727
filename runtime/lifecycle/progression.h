// The progression rule of a won level: winning the highest unlocked level unlocks the next.
#pragma once

#include "platform/store.h"

namespace commando {

// The level won is known only by `simdikiBolum`, the card last tapped. When its number, as
// two-digit text, is `bolumNo` and `bolumNo` is not 28, `bolumNo` goes up by one and the
// record is flushed; otherwise nothing is written.
void applyProgression(pf::SharedObject& save);

}  // namespace commando
