/*
 * Gives script steps their helpers for clips, deaths, fades and the camera. Both recentres slide
 * the world's x rather than the commando, and work out the target once, from his stage point at
 * the time of the call.
 */
#include "runtime/script/script_actions.h"

#include "platform/art/library.h"
#include "platform/tween.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr double kFadeSeconds = 1;
constexpr double kLockedRecentreSeconds = 0.2;
constexpr double kOpenRecentreSeconds = 0.5;

}  // namespace

pf::ClipPtr addClip(Level& level, const std::string& symbol, double x, double y) {
    pf::ClipPtr clip = pf::art::library().create(symbol);
    level.myBackground->addChild(clip);
    clip->setPosition(x, y);
    return clip;
}

void forceKill(const FigurePtr& latest) {
    if (latest) latest->isDead = true;
}

void fadeOut(pf::DisplayObject* clip) {
    if (clip) pf::tween(*clip, kFadeSeconds, {{pf::Prop::alpha, 0}});
}

void lockedRecentre(Level& level, double screenX, std::optional<double> newLimit) {
    level.controls.joyAllow = false;
    if (newLimit) level.controls.myBackgroundFirstWidth = *newLimit;
    World& world = *level.myBackground;
    // The world shifts by the wanted stage x less the present one: with the world at -1000, the
    // commando at 600 and 200 wanted, it goes to -1400.
    pf::tween(world, kLockedRecentreSeconds,
              {{pf::Prop::x, world.x() - level.controls.commandoPoint.x + screenX}},
              pf::Ease::standard, [&level] { level.joyAllowFunc(); });
}

void openRecentre(Level& level, double screenX) {
    // At or left of screenX nothing moves, so this ease only ever takes the world left.
    if (level.controls.commandoPoint.x <= screenX) return;
    World& world = *level.myBackground;
    pf::tween(world, kOpenRecentreSeconds,
              {{pf::Prop::x, world.x() - level.controls.commandoPoint.x + screenX}});
}

}  // namespace commando
