// A child's poses over its parent's timeline, from a few keyframes: values not given on a
// key carry over from the key before, frames between two keys are interpolated (eased as
// the earlier key says), frames before the first key or after the last hold that key.
#pragma once

#include <optional>
#include <vector>

#include "platform/clip.h"

namespace pf::art {

enum class Ease { linear, in, out, inOut, hold };

// Progress t in 0..1 through a segment, reshaped by the ease.
double eased(Ease ease, double t);

struct Keyframe {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    Ease ease = Ease::linear;  // of the segment that starts here
};

// The pose with the values the key gives put in.
pf::ChildPose applyKey(pf::ChildPose pose, const Keyframe& key);

// Frames first..last (inclusive) on which a child is on its parent's timeline.
struct FrameRange {
    int first = 1;
    int last = 1;
};

// One pose per frame (index 0 is frame 1). `keys` are in frame order, all in 1..frames;
// an empty `shown` means every frame.
std::vector<pf::ChildPose> poseTrack(const pf::ChildPose& base, const std::vector<Keyframe>& keys,
                                     const std::vector<FrameRange>& shown, int frames);

}  // namespace pf::art
