// The level cards: arming them up to the highest unlocked level, and the unlock animation
// of that level's card.
#include <algorithm>

#include "platform/tween.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"

namespace commando {

namespace {
constexpr double kHalfTurnSeconds = 0.5;
}

pf::Clip* Bolum00::card(int64_t level) const {
    return backgroundMc->childAs<pf::Clip>(cardName(level));
}

int64_t Bolum00::readBolumNo() const {
    // Text such as "7" and reals such as 7.0 read as 7; a value that is no number at all
    // leaves level 1 open, which is always open; one too large to be whole opens them all.
    return sharedData->getIntUpToMax("bolumNo", 1);
}

int64_t Bolum00::openLevel() const {
    // Level 1 is open whatever the record holds (0, a negative number), which stays as it is.
    return std::max<int64_t>(readBolumNo(), 1);
}

bool Bolum00::armed(const pf::Clip& c) const {
    return c.hasEventListener(pf::ev::mouseDown, "cardDown");
}

void Bolum00::bolumButtons() {
    const int64_t bolumNo = openLevel();
    // Numbers past the last card have no card to arm; stopping there also keeps a huge
    // stored number from spinning this loop (j then ends one past the last card).
    const int64_t last = std::min<int64_t>(bolumNo, kLevelCount);
    for (j = 1; j <= last; ++j) {
        b = card(j);
        if (!b) continue;
        b->gotoAndStop(2);
        b->addEventListener(pf::ev::mouseDown, "cardDown", [this](pf::Event& e) { cardDown(e); });
    }
    b = card(bolumNo);
}

void Bolum00::bolumButtonsNew() {
    pf::Clip* target = card(openLevel());
    if (!target) return;
    const RestScale rest =
        cardsInMotion_.try_emplace(target, RestScale{target->scaleX(), target->scaleY()})
            .first->second;
    pf::tween(
        *target, kHalfTurnSeconds,
        {{pf::Prop::rotation, 360}, {pf::Prop::scaleX, rest.x / 4}, {pf::Prop::scaleY, rest.y / 4}},
        pf::Ease::standard, [this, target] {
            // box_buyut: the frame change falls on the card of the last arming pass,
            // so a card unlocked since then grows back still locked.
            if (b) b->gotoAndStop(2);
            pf::tween(*target, kHalfTurnSeconds,
                      {{pf::Prop::rotation, -360},
                       {pf::Prop::scaleX, target->scaleX() * 4},
                       {pf::Prop::scaleY, target->scaleY() * 4}},
                      pf::Ease::standard, [this, target] {
                          // box_activated
                          cardsInMotion_.erase(target);
                          bolumButtons();
                      });
        });
}

}  // namespace commando
