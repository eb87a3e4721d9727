/*
 * Turns sparse keys into one pose per frame. poseTrack first folds the keys into full poses with
 * applyKey, then for each frame finds the poses around it and blends them, with eased bending the
 * progress between the two. Presence from the shown ranges is written last, over the finished
 * poses.
 */
#include "platform/art/keyframes.h"

namespace pf::art {
namespace {

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

// Rotation is mixed as written, so a key of 360 after 0 spins a full turn.
pf::ChildPose between(const pf::ChildPose& a, const pf::ChildPose& b, double t) {
    pf::ChildPose p;
    p.x = mix(a.x, b.x, t);
    p.y = mix(a.y, b.y, t);
    p.scaleX = mix(a.scaleX, b.scaleX, t);
    p.scaleY = mix(a.scaleY, b.scaleY, t);
    p.rotation = mix(a.rotation, b.rotation, t);
    p.alpha = mix(a.alpha, b.alpha, t);
    return p;
}

}  // namespace

pf::ChildPose applyKey(pf::ChildPose pose, const Keyframe& key) {
    if (key.x) pose.x = *key.x;
    if (key.y) pose.y = *key.y;
    if (key.scaleX) pose.scaleX = *key.scaleX;
    if (key.scaleY) pose.scaleY = *key.scaleY;
    if (key.rotation) pose.rotation = *key.rotation;
    if (key.alpha) pose.alpha = *key.alpha;
    return pose;
}

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::in:
            return t * t;
        case Ease::out:
            return 1 - (1 - t) * (1 - t);
        // The halves meet at t = 0.5, where both give 0.5; t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        case Ease::inOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Zero progress keeps the earlier key's pose until the frame of the next key is reached.
        case Ease::hold:
            return 0;
    }
    return t;
}

std::vector<pf::ChildPose> poseTrack(const pf::ChildPose& base, const std::vector<Keyframe>& keys,
                                     const std::vector<FrameRange>& shown, int frames) {
    std::vector<pf::ChildPose> track(static_cast<size_t>(frames), base);

    // Full poses at the keys, each carrying over what the key leaves out.
    std::vector<pf::ChildPose> keyPoses;
    pf::ChildPose running = base;
    for (const auto& key : keys) {
        running = applyKey(running, key);
        keyPoses.push_back(running);
    }

    for (int f = 1; f <= frames; ++f) {
        auto& pose = track[static_cast<size_t>(f - 1)];
        if (keys.empty()) continue;
        // Ends as the count of keys at or before f, so keys sharing a frame are all passed and the
        // last of them wins.
        size_t next = 0;
        while (next < keys.size() && keys[next].frame <= f) ++next;
        if (next == 0) {
            pose = keyPoses.front();
        } else if (next == keys.size()) {
            pose = keyPoses.back();
        } else {
            const auto& from = keys[next - 1];
            // Here from.frame <= f < the next key's frame, so the divisor is above zero and t
            // stays below 1: keys at 1 and 11 give 5 / 10 = 0.5 at frame 6.
            const double t = static_cast<double>(f - from.frame) / (keys[next].frame - from.frame);
            pose = between(keyPoses[next - 1], keyPoses[next], eased(from.ease, t));
        }
    }

    if (!shown.empty()) {
        for (int f = 1; f <= frames; ++f) {
            bool on = false;
            for (const auto& r : shown) on = on || (f >= r.first && f <= r.last);
            track[static_cast<size_t>(f - 1)].present = on;
        }
    }
    return track;
}

}  // namespace pf::art
