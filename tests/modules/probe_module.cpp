// A module for the loader's tests: it runs handlers, a tween, a timer and a sound, writes
// what it sees into the "probe" record, and closes itself on the frame the test names.
#include "platform/app.h"
#include "platform/module.h"
#include "platform/store.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace {

class ProbeRoot : public pf::Container {
  public:
    ProbeRoot() {
        probe_ = pf::SharedObject::getLocal("probe");
        probe_->set("constructedAt", static_cast<int64_t>(pf::App::get().frame()));
        probe_->set("loads", probe_->getInt("loads", 0) + 1);
        onFrame("count", [this] {
            ++frames_;
            probe_->set("frames", frames_);
        });
        onFrame("closer", [this] {
            if (frames_ != probe_->getInt("closeAt", -1)) return;
            dispatchEvent("closeChild");
            closed_ = true;  // the root must outlive the dispatch that unloads it
            probe_->set("afterDispatch", static_cast<int64_t>(closed_));
        });
        onFrame("late", [this] { probe_->set("lateAt", frames_); });
        pf::tween(*this, 10.0, {{pf::Prop::x, 1000}}, pf::Ease::standard,
                  [this] { probe_->set("tweenDone", int64_t{1}); });
        timer_ = std::make_shared<pf::Timer>(100, 0);
        timer_->addEventListener(pf::ev::timer, "tick", [this](pf::Event&) {
            probe_->set("timerTicks", probe_->getInt("timerTicks", 0) + 1);
        });
        timer_->start();
        music_ = std::make_shared<pf::Sound>("sesler/probe.mp3");
        channel_ = music_->play(0, 99);
    }

  private:
    pf::StorePtr probe_;
    int64_t frames_ = 0;
    bool closed_ = false;
    pf::TimerPtr timer_;
    pf::SoundPtr music_;
    pf::ChannelPtr channel_;
};

}  // namespace

COMMANDO_MODULE(ProbeRoot)
