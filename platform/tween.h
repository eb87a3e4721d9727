// Animates numeric properties of display objects over clock time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display_object.h"

namespace pf {

enum class Prop { x, y, scaleX, scaleY, rotation, alpha };

enum class Ease { standard, backOut, bounceOut, elasticOut };

// Eased progress for t in [0, 1]; exactly 0 at 0 and 1 at 1.
double ease(Ease curve, double t);

struct TweenTo {
    TweenTo(Prop p, double target) : prop(p), to(target) {}
    TweenTo(Prop p, double target, double start) : prop(p), to(target), from(start) {}
    Prop prop;
    double to;
    std::optional<double> from;  // absent: the value when the tween is made
};

// Starts a tween. Nothing is written before the first update; each update writes absolute
// values. A newer tween on a property of the same object takes that property over.
// The completion runs from the update that ends the tween.
void tween(DisplayObject& target, double seconds, std::vector<TweenTo> props,
           Ease curve = Ease::standard, std::function<void()> onComplete = {});

// Ends every tween on the object without completing it.
void killTweensOf(DisplayObject& target);

}  // namespace pf
