// Timelines: playheads, frame scripts and per-frame poses of authored children.
#include "platform/clip.h"

#include <algorithm>

#include "platform/playhead_pass.h"

namespace pf {

// A new clip owes the script of frame 1, so it counts as active from the start although it has
// only one frame.
Clip::Clip() {
    updatePlayhead();
}
Clip::~Clip() = default;

void Clip::updatePlayhead() {
    // A one-frame clip is active only while a script is owed, even with playing_ true.
    const bool active = scriptPending_ || (playing_ && total_ > 1);
    if (active == playheadActive()) return;
    setPlayheadActive(active);
    if (active) playheadsBeforeChange(*this);
}

void Clip::play() {
    playing_ = true;
    updatePlayhead();
}

void Clip::stop() {
    playing_ = false;
    updatePlayhead();
}

void Clip::setTotalFrames(int n) {
    total_ = std::max(1, n);
    // Shortening the timeline below the playhead moves it to the new last frame: at frame 8, a cut
    // to 5 enters frame 5, poses the children and owes that frame's script.
    if (frame_ > total_) enterFrame(total_);
    updatePlayhead();
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(std::clamp(frame, 1, total_));
    updatePlayhead();
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(std::clamp(frame, 1, total_));
    updatePlayhead();
}

void Clip::nextFrame() {
    gotoAndStop(std::min(frame_ + 1, total_));
}
void Clip::prevFrame() {
    gotoAndStop(std::max(frame_ - 1, 1));
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

PoseTrack::PoseTrack(std::vector<ChildPose> posesPerFrame) : poses(std::move(posesPerFrame)) {
    // Presence is not compared, so a child that only appears and disappears still counts as still.
    // An empty list never calls the lambda, so front() is not reached.
    still = std::all_of(poses.begin(), poses.end(), [&](const ChildPose& q) {
        const ChildPose& first = poses.front();
        return q.x == first.x && q.y == first.y && q.scaleX == first.scaleX &&
               q.scaleY == first.scaleY && q.rotation == first.rotation && q.alpha == first.alpha;
    });
    // Poses of one rotation share a turn: a sine and cosine a keyframe, not a frame.
    turns.reserve(poses.size());
    for (const ChildPose& p : poses) {
        const double degrees = normalizeRotation(p.rotation);
        if (turns.empty() || !sameBits(turns.back().degrees, degrees))
            turns.push_back({degrees, Matrix::Turn::of(degrees)});
        else
            turns.push_back(turns.back());
    }
}

void Clip::addTrack(DisplayObject* child, std::shared_ptr<const PoseTrack> track) {
    tracks_.push_back({child, std::move(track)});
    const Track& added = tracks_.back();
    const auto& poses = added.track->poses;
    if (poses.empty()) return;
    // Past the end of a short track its last pose holds: frame 7 with 5 poses reads index 4.
    const size_t at = std::min<size_t>(frame_ - 1, poses.size() - 1);
    child->setTimelineAbsent(!poses[at].present);
    // For a still track this is the only placement; applyPoses() later changes just its presence,
    // so moves made by code survive.
    place(added, at);
}

void Clip::place(const Track& t, size_t frame) {
    const ChildPose& p = t.track->poses[frame];
    const PoseTrack::Turning& r = t.track->turns[frame];
    t.child->setPose(p.x, p.y, p.scaleX, p.scaleY, r.degrees, r.turn);
    t.child->setAlpha(p.alpha);
}

void Clip::enterFrame(int frame) {
    // Going to the frame already shown owes no script and leaves the children as they are.
    if (frame == frame_) return;
    frame_ = frame;
    scriptPending_ = true;
    updatePlayhead();
    applyPoses();
}

void Clip::applyPoses() {
    for (const Track& t : tracks_) {
        const auto& poses = t.track->poses;
        if (poses.empty()) continue;
        const size_t at = std::min<size_t>(frame_ - 1, poses.size() - 1);
        const ChildPose& p = poses[at];
        t.child->setTimelineAbsent(!p.present);
        if (t.track->still || !p.present) continue;
        place(t, at);
    }
}

void Clip::runPendingScript() {
    if (!scriptPending_) return;
    // Cleared before the script runs, so that a goto inside it can owe a new script without losing
    // it.
    scriptPending_ = false;
    updatePlayhead();
    auto it = scripts_.find(frame_);
    if (it == scripts_.end()) return;
    auto script = it->second;  // the script may replace itself
    script();
}

void Clip::advance() {
    if (!playing_ || total_ <= 1) return;
    // Wraps after the last frame: with 5 frames, 4 gives 5 and 5 gives 1.
    enterFrame(frame_ % total_ + 1);
    runPendingScript();
}

}  // namespace pf
