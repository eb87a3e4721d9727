/*
 * Tells whether a layer's poses change along the timeline by comparing each with the pose of frame
 * 1.
 */
#include "platform/art/symbol.h"

namespace pf::art {
namespace {

bool samePose(const pf::ChildPose& a, const pf::ChildPose& b) {
    return a.present == b.present && a.x == b.x && a.y == b.y && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.rotation == b.rotation && a.alpha == b.alpha;
}

}  // namespace

bool Layer::animated() const {
    if (poses.empty()) return false;
    // A child missing on frame 1 counts as animated, even if it never appears.
    if (!poses.front().present) return true;
    for (const auto& p : poses) {
        if (!samePose(p, poses.front())) return true;
    }
    return false;
}

}  // namespace pf::art
