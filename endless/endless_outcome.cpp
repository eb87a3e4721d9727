// The end of the run: the won panel without progression, showing the score and the best.
#include "endless/endless_1.h"
#include "endless/run_record.h"
#include "runtime/lifecycle/outcome_panel.h"

namespace commando {

namespace {
// The panel's end-of-run look, and home in place of "next level" on its button.
constexpr int kRunOverFrame = 2;
}  // namespace

void Endless1::youWinScreen() {
    if (youWon) return;
    youWon = true;
    pf::Clip& panel = presentOutcome(*this, sounds.winnerSound, wonPanel());
    auto* inside = panel.childAs<pf::Clip>("youWinInside");
    if (inside) {
        inside->gotoAndStop(kRunOverFrame);
        if (auto* home = inside->childAs<pf::Clip>("nextLevel")) home->gotoAndStop(kRunOverFrame);
    }
    showRun(*sharedData, inside ? inside->childAs<pf::TextField>("scoreText") : nullptr,
            inside ? inside->childAs<pf::TextField>("bestText") : nullptr);
}

}  // namespace commando
