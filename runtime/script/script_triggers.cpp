/*
 * Answers the questions of script steps by reading the level without changing it. The last two
 * functions wrap a question as a callable that looks at the level afresh each time, so the level
 * must outlive it.
 */
#include "runtime/script/script_triggers.h"

#include "runtime/level.h"

namespace commando {

bool commandoBeyond(const Level& level, double x) {
    return level.commando->x() > x;
}

// At exactly x this holds, while commandoBeyond does not.
bool commandoAtLeast(const Level& level, double x) {
    return level.commando->x() >= x;
}

bool screenBeyond(const Level& level, double x) {
    return level.controls.commandoPoint.x > x;
}

bool allClear(const Level& level) {
    // Counts children of whatever kind, so an empty container is not clear either.
    return level.insContainer->numChildren() == 1;
}

bool commandoAlive(const Level& level) {
    return !level.commando->isDead;
}

bool latestDead(const FigurePtr& latest) {
    return latest && latest->isDead;
}

bool latestIn(const pf::DisplayObject* latest, const pf::Container* container) {
    return latest && container && container->contains(latest);
}

bool touchesCommando(const Level& level, const pf::DisplayObject* part) {
    const pf::DisplayObject* body = level.commando->ghost;
    return part && body && part->hitTestObject(*body);
}

std::function<bool()> whenAtLeast(const Level& level, double x) {
    return [&level, x] { return commandoAtLeast(level, x); };
}

std::function<bool()> whenLanded(const Level& level, Kind kind) {
    // The roster field is read at each call: a later spawn of the kind becomes the figure tested.
    return [&level, kind] { return latestIn(level.roster[kind].get(), level.insContainer.get()); };
}

}  // namespace commando
