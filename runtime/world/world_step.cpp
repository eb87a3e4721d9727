// gravityCode: the per-frame driver of a level.
#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/level.h"

namespace commando {
namespace {

// An enemy's sound is loudest at distanceGrace from the commando and falls by 1 over
// minDistance either side of it, never below minSound.
constexpr double minSound = 0.1;
constexpr double distanceGrace = 500;
constexpr double minDistance = 1500;

}  // namespace

void Level::gravityCode() {
    stepWorld();
    loseControl(*commando);
}

void Level::stepWorld() {
    // A pass that consumed a projectile took itself off; registering it again now makes it
    // run from the next frame, which leaves one frame without it.
    static const std::string bullets = "bulletHitControl", bombs = "bombHitControl";
    onFrame(bullets, [this] { bulletHitControl(); });
    if (bombContainer) onFrame(bombs, [this] { bombHitControl(); });

    for (Kind kind : config.volumeKinds) {
        const FigurePtr& latest = roster[kind];
        if (!latest || !present(kind, *latest)) continue;
        if (pf::SoundChannel* channel = latest->kindSoundChannel()) {
            sesVolume(*commando, *latest, *channel);
        }
    }

    clampCommando();

    // The obstacles are measured once for all the figures' passes.
    obstacles_.forget();
    stepping_ = true;
    // By index, counting afresh each time: the figure behind one that leaves moves into its
    // place and waits for the next frame.
    for (cursors.insSay = 0; cursors.insSay < insContainer->numChildren(); ++cursors.insSay) {
        Figure* figure = figureCasts_.at(*insContainer, cursors.insSay);
        cursors.ins =
            figure ? FigurePtr(insContainer->children()[cursors.insSay], figure) : nullptr;
        if (!cursors.ins) continue;
        physics(*cursors.ins);
    }
    stepping_ = false;
}

bool Level::present(Kind kind, const Figure& figure) const {
    if (kind == Kind::heli) return myBackground->contains(&figure);
    return figure.parent() == insContainer.get();
}

void Level::sesVolume(const Figure& kulakAdam, const Figure& sesAdam, pf::SoundChannel& channel) {
    double d = std::hypot(sesAdam.x() - kulakAdam.x(), sesAdam.y() - kulakAdam.y());
    if (config.wholeDistance) d = std::floor(d);
    cursors.currentDistance = d;
    cursors.weaponVolume.volume = std::max(minSound, 1 - std::abs(d - distanceGrace) / minDistance);
    channel.setSoundTransform(cursors.weaponVolume);
}

void Level::clampCommando() {
    const Clamps& c = config.clamps;
    if (c.top && commando->y() < 0) commando->setY(0);
    if (c.bottom) {
        const double bottom = myBackground->height();
        if (commando->y() > bottom) commando->setY(bottom);
    }
    if (c.left && commando->x() < 0) commando->setX(0);
    if (c.right && commando->x() > controls.myBackgroundFirstWidth)
        commando->setX(controls.myBackgroundFirstWidth);
}

}  // namespace commando
