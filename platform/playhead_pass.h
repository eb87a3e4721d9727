// The frame loop's playhead pass: every clip on the stage, in tree order, first runs the
// script it is owed, then steps its playhead. Only clips with work to do are visited; if a
// script changes the tree or gives a clip work, the pass falls back to every clip that was
// on the stage when it began, as the order of scripts depends on it.
#pragma once

#include <functional>

namespace pf {

class Clip;
class Container;
class DisplayObject;

using PlayheadStep = void (Clip::*)();
void runPlayheadPass(Container& stage, const std::function<void(Clip&, PlayheadStep)>& runFor);

// Called before a container on the stage changes its children, and when a clip on it gains
// work, while a pass runs.
void playheadsBeforeChange(const DisplayObject& where);

}  // namespace pf
