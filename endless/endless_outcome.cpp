// The end of the run: the won panel without progression, showing the score and the best.
#include "endless/endless_1.h"
#include "endless/run_record.h"
#include "runtime/outcome_panel.h"

namespace commando {

void Endless1::youWinScreen() {
    if (youWon) return;
    youWon = true;
    pf::Clip& panel = presentOutcome(*this, sounds.winnerSound, wonPanel());
    const auto* inside = panel.childAs<pf::Clip>("youWinInside");
    showRun(*sharedData, inside ? inside->childAs<pf::TextField>("scoreText") : nullptr,
            inside ? inside->childAs<pf::TextField>("bestText") : nullptr);
}

}  // namespace commando
