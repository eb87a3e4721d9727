// gravityCode: the per-frame driver of a level.
#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/level.h"

namespace commando {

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
    for (insSay = 0; insSay < insContainer->numChildren(); ++insSay) {
        ins = std::dynamic_pointer_cast<Figure>(insContainer->children()[insSay]);
        if (!ins) continue;
        physics(*ins);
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
    currentDistance = d;
    weaponVolume.volume = std::max(minSound, 1 - std::abs(d - distanceGrace) / minDistance);
    channel.setSoundTransform(weaponVolume);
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
