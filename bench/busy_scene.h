// A stage as busy as a crowded level: nested turned and scaled clips full of shapes, and text.
#pragma once

#include "platform/app.h"

namespace bench_support {

// Adds a few hundred shapes in nested clips and a dozen text fields to the stage.
void buildBusyScene(pf::App& app);

}  // namespace bench_support
