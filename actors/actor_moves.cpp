// The movement rules the walking actors share.
#include "actors/actor.h"
#include "platform/tween.h"

namespace commando {
namespace {

// Within this distance of the commando's x an actor keeps the facing it has.
constexpr double kTurnMargin = 100;

}  // namespace

void Actor::faceCommando() {
    if (x() < commando->x() - kTurnMargin) {
        setScaleX(1);
    } else if (x() > commando->x() + kTurnMargin) {
        setScaleX(-1);
    }
}

void Actor::walkInBand(double near, double step, double far) {
    const double cx = commando->x();
    if (scaleX() == -1 && x() > cx + near && x() < cx + far) {
        setX(x() - step);
        isWalking = true;
    } else if (scaleX() == 1 && x() < cx - near) {
        setX(x() + step);
        isWalking = true;
    } else {
        isWalking = false;
    }
}

void Actor::actorJump(double rise, double seconds) {
    jumpIzin = false;
    gravity = 0;
    pf::tween(*this, seconds, {{pf::Prop::y, y() - rise}}, pf::Ease::standard,
              [this] { jumpIzin = true; });
}

}  // namespace commando
