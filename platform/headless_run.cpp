// Headless loop: events of frame N are queued before frame N runs.
#include "platform/headless_run.h"

#include <nlohmann/json.hpp>

#include "platform/app.h"

namespace pf {

namespace {
// Gives an empty text when there is no focus root; a root that belongs to no module goes by its
// own name.
std::string shownModule(const App& app) {
    const DisplayObject* root = app.focusRoot();
    if (!root) return "";
    if (const Module* m = app.moduleOf(root)) return m->name();
    return root->name();
}
}  // namespace

long runHeadless(App& app, const HeadlessRun& run) {
    size_t next = 0;
    long frame = 0;
    while (run.frames == 0 || frame < run.frames) {
        ++frame;
        // Frames count from 1 and the test is <=, so events stamped 0 or 1 both arrive before the
        // first tick.
        while (next < run.input.size() && run.input[next].frame <= frame)
            deliverScriptEvent(app, run.input[next++]);
        app.tick();
        if (run.trace) {
            nlohmann::json line;
            line["frame"] = frame;
            line["module"] = shownModule(app);
            app.trace(line);
            *run.trace << line.dump() << '\n';
        }
        if (run.afterFrame) run.afterFrame(frame);
        // Asked after the trace and afterFrame, so the frame that requested the exit is still
        // traced and counted.
        if (app.device().exitRequested()) break;
    }
    return frame;
}

}  // namespace pf
