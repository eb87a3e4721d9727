/*
 * Each frame looks up the figures' container by name and, once its third child has been there for
 * `after_` frames, flags that figure dead and hides it, leaving it in the container.
 */
#include "tools/autoplay/foe_harvest.h"

#include <string>

#include "actors/figure.h"
#include "platform/container.h"

namespace autoplay {
namespace {

pf::Container* findByName(pf::DisplayObject& o, const std::string& name) {
    auto* c = dynamic_cast<pf::Container*>(&o);
    if (!c) return nullptr;
    if (o.name() == name) return c;
    for (const auto& child : c->children())
        if (auto* found = findByName(*child, name)) return found;
    return nullptr;
}

// The index is not checked here, so the caller makes sure of the child count first.
commando::Figure* aliveAt(pf::Container& figures, int i) {
    auto* f = dynamic_cast<commando::Figure*>(figures.children()[static_cast<size_t>(i)].get());
    return f && !f->isDead ? f : nullptr;
}

}  // namespace

void FoeHarvest::afterFrame(long frame, pf::DisplayObject& stage) {
    pf::Container* figures = findByName(stage, "insContainer");
    // Only the commando and two foes, all alive: one taken leaves the one the refill waits
    // for, never none.
    if (!figures || figures->numChildren() != 3) return;
    if (!aliveAt(*figures, 0) || !aliveAt(*figures, 1)) return;
    commando::Figure* newest = aliveAt(*figures, 2);
    if (!newest) return;
    const pf::DisplayPtr& held = figures->children()[2];
    // Ordered neither way means the same object; the empty pointer at the start differs from any
    // foe, so the first one starts the wait.
    if (newest_.owner_before(held) || held.owner_before(newest_)) {
        newest_ = held;
        since_ = frame;
    }
    if (frame - since_ < after_) return;
    newest->isDead = true;
    newest->setVisible(false);
    ++taken_;
}

}  // namespace autoplay
