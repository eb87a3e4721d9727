// A container with a timeline of numbered frames (1-based), frame scripts and, for art,
// per-frame placement of its authored children.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/container.h"

namespace pf {

// Where an authored child stands on one frame of its parent's timeline.
struct ChildPose {
    bool present = true;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

// The poses of one authored child on every frame, each rotation brought into range with its
// cosine and sine: made once for a piece of art and shared by every clip built from it.
struct PoseTrack {
    explicit PoseTrack(std::vector<ChildPose> posesPerFrame);
    struct Turning {
        double degrees;
        Matrix::Turn turn;
    };
    std::vector<ChildPose> poses;
    std::vector<Turning> turns;  // one a pose
    // A child that never moves on the timeline is left to code (an arm aimed by the game).
    bool still;
};

class Clip : public Container {
  public:
    Clip();
    ~Clip() override;

    Clip* asClip() override { return this; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    bool isPlaying() const { return playing_; }

    // play() never moves the frame: the next frame of the loop does.
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void nextFrame();  // and stop, as authored timelines do
    void prevFrame();

    // A frame script runs when the playhead arrives on its frame (by play, wrap or goto),
    // in the frame loop's script phase; arriving on the frame already shown runs nothing.
    void addFrameScript(int frame, std::function<void()> script);

    // Art set-up: frame count and the poses of authored children per frame.
    void setTotalFrames(int n);
    void addTrack(DisplayObject* child, std::shared_ptr<const PoseTrack> track);
    void addTrack(DisplayObject* child, std::vector<ChildPose> posesPerFrame) {
        addTrack(child, std::make_shared<const PoseTrack>(std::move(posesPerFrame)));
    }

    // Frame loop: the script of a frame entered by construction or goto, not yet run.
    void runPendingScript();
    // Frame loop: one step of a playing clip, then the entered frame's script.
    void advance();

  private:
    void enterFrame(int frame);
    void applyPoses();
    // Whether the playhead pass has anything to do here: a script owed or frames to play.
    void updatePlayhead();

    struct Track {
        DisplayObject* child;
        std::shared_ptr<const PoseTrack> track;
    };
    static void place(const Track& t, size_t frame);

    int frame_ = 1;
    int total_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;
    std::map<int, std::function<void()>> scripts_;
    std::vector<Track> tracks_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace pf
