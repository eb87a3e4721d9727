// Stages as busy as a crowded level: nested turned and scaled clips full of shapes, and text.
#pragma once

#include "platform/app.h"

namespace bench_support {

// Adds a few hundred shapes in nested clips and a dozen text fields to the stage.
void buildBusyScene(pf::App& app);

// A level's world as wide as 20,000 stage units, scrolled so that about a tenth of its
// 250 figures (3,750 shapes) are on the stage.
void buildOffStageScene(pf::App& app);

}  // namespace bench_support
