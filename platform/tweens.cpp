// Tween bookkeeping: absolute values from fixed end points, takeover by newer tweens.
#include "platform/tweens.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/module.h"

namespace pf {

namespace {
constexpr double kClockSlack = 1e-9;  // seconds; far below a frame
}  // namespace

double getProp(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::x:
            return o.x();
        case Prop::y:
            return o.y();
        case Prop::scaleX:
            return o.scaleX();
        case Prop::scaleY:
            return o.scaleY();
        case Prop::rotation:
            return o.rotation();
        case Prop::alpha:
            return o.alpha();
    }
    return 0;
}

void setProp(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::x:
            o.setX(v);
            break;
        case Prop::y:
            o.setY(v);
            break;
        case Prop::scaleX:
            o.setScaleX(v);
            break;
        case Prop::scaleY:
            o.setScaleY(v);
            break;
        case Prop::rotation:
            o.setRotation(v);
            break;
        case Prop::alpha:
            o.setAlpha(v);
            break;
    }
}

void Tweens::add(DisplayObject& target, double seconds, std::vector<TweenTo> props, Ease curve,
                 std::function<void()> onComplete, double now) {
    auto t = std::make_shared<Running>();
    t->target = &target;
    t->keep = std::dynamic_pointer_cast<DisplayObject>(target.weak_from_this().lock());
    // Start values are read now, so tweens made in the same gap share their start.
    for (const auto& p : props)
        t->channels.push_back({p.prop, p.from.value_or(getProp(target, p.prop)), p.to});
    t->start = now;
    t->seconds = seconds;
    t->curve = curve;
    t->onComplete = std::move(onComplete);
    t->owner = Module::current();
    tweens_.push_back(std::move(t));
}

void Tweens::kill(const DisplayObject* target) {
    for (auto& t : tweens_)
        if (t->target == target) t->dead = true;
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void Tweens::killOwnedBy(const Module* m) {
    for (auto& t : tweens_)
        if (t->owner == m) t->dead = true;
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void Tweens::update(double now) {
    auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->dead) continue;
        if (t->owner && !t->owner->alive()) {
            t->dead = true;
            continue;
        }
        if (!t->started) {
            t->started = true;
            // From its first update on, this tween alone moves its properties.
            for (const auto& other : tweens_) {
                if (other == t || other->dead || other->target != t->target) continue;
                std::erase_if(other->channels, [&](const Channel& c) {
                    return std::any_of(t->channels.begin(), t->channels.end(),
                                       [&](const Channel& mine) { return mine.prop == c.prop; });
                });
                if (other->channels.empty()) other->dead = true;
            }
        }
        // The clock counts whole frames of 1/30 s; the span from a tween's first frame to its
        // last can come out a rounding error short of its length, and it still ends there.
        const double elapsed = now - t->start;
        const double progress = elapsed + kClockSlack >= t->seconds ? 1 : elapsed / t->seconds;
        const double k = ease(t->curve, progress);
        for (const auto& c : t->channels) setProp(*t->target, c.prop, c.from + (c.to - c.from) * k);
        if (progress >= 1) {
            t->dead = true;
            if (t->onComplete) App::get().invoke(t->owner, t->onComplete);
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void tween(DisplayObject& target, double seconds, std::vector<TweenTo> props, Ease curve,
           std::function<void()> onComplete) {
    App& app = App::get();
    app.tweens().add(target, seconds, std::move(props), curve, std::move(onComplete), app.now());
}

void killTweensOf(DisplayObject& target) {
    App::get().tweens().kill(&target);
}

}  // namespace pf
