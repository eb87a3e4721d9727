// The frame loop's tween engine: one update per frame, newest tween owns a property.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween.h"

namespace pf {

class Module;

class Tweens {
  public:
    void add(DisplayObject& target, double seconds, std::vector<TweenTo> props, Ease curve,
             std::function<void()> onComplete, double now);
    void kill(const DisplayObject* target);
    void killOwnedBy(const Module* m);
    // Walks a copy of the list, so a completion may add or kill tweens meanwhile; one added there
    // waits for the next update.
    void update(double now);
    size_t count() const { return tweens_.size(); }

  private:
    struct Channel {
        Prop prop;
        double from;
        double to;
    };
    struct Running {
        DisplayObject* target;
        // Shares ownership so that `target` outlives the tween; null when no shared pointer owns
        // the target.
        std::shared_ptr<DisplayObject> keep;
        std::vector<Channel> channels;
        double start;
        double seconds;
        Ease curve;
        std::function<void()> onComplete;
        Module* owner;
        // Set by the first update, which is when older tweens lose the properties this one moves.
        bool started = false;
        bool dead = false;
    };
    std::vector<std::shared_ptr<Running>> tweens_;
};

double getProp(const DisplayObject& o, Prop p);
void setProp(DisplayObject& o, Prop p, double v);

}  // namespace pf
