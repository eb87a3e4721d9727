// Playhead pass over the clips that the counts kept in the tree point to.
#include "platform/playhead_pass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/clip.h"
#include "platform/spare_vectors.h"

namespace pf {

namespace {

struct Pass {
    Container* stage;
    Pass* outer;  // a pass run from a script of another
    std::vector<ClipPtr> clips;
    size_t at = 0;
    bool everyClip = false;
};
Pass* g_pass = nullptr;
SpareVectors<ClipPtr> g_lists;

ClipPtr clipOf(DisplayObject& o) {
    return std::static_pointer_cast<Clip>(o.shared_from_this());
}

void collectAll(DisplayObject& o, std::vector<ClipPtr>& out) {
    if (o.asClip()) out.push_back(clipOf(o));
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children()) collectAll(*child, out);
}

void collectActive(DisplayObject& o, std::vector<ClipPtr>& out) {
    if (o.activeClipsBelow() == 0) return;
    if (o.playheadActive()) out.push_back(clipOf(o));
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children()) collectActive(*child, out);
}

}  // namespace

void runPlayheadPass(Container& stage, const std::function<void(Clip&, PlayheadStep)>& runFor) {
    Pass pass{&stage, g_pass, g_lists.take()};
    collectActive(stage, pass.clips);
    struct Current {
        Pass* pass;
        explicit Current(Pass* p) : pass(p) { g_pass = p; }
        ~Current() {
            g_pass = pass->outer;
            g_lists.giveBack(std::move(pass->clips));
        }
    } current(&pass);
    for (PlayheadStep step : {&Clip::runPendingScript, &Clip::advance})
        for (pass.at = 0; pass.at < pass.clips.size(); ++pass.at)
            runFor(*pass.clips[pass.at], step);
}

void playheadsBeforeChange(const DisplayObject& where) {
    if (!g_pass || g_pass->everyClip || !where.onStage()) return;
    // Nothing has changed yet, so the tree is the one the pass began with; clips it skipped
    // so far had nothing to do, and the clip now running is among them all.
    for (Pass* p = g_pass; p && !p->everyClip; p = p->outer) {
        std::vector<ClipPtr> all;
        collectAll(*p->stage, all);
        const Clip* running = p->clips[p->at].get();
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const ClipPtr& c) { return c.get() == running; });
        p->at = static_cast<size_t>(it - all.begin());
        p->clips = std::move(all);
        p->everyClip = true;
    }
}

}  // namespace pf
