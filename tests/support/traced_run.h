// Runs the app headless as the executable does with --trace, and reads the trace back: one
// JSON object a frame.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/headless_run.h"
#include "platform/script_input.h"

namespace testing_support {

inline std::vector<nlohmann::json> tracedRun(pf::App& app, long frames,
                                             const std::vector<pf::ScriptEvent>& input = {}) {
    std::stringstream trace;
    pf::HeadlessRun run;
    run.frames = frames;
    run.input = input;
    run.trace = &trace;
    pf::runHeadless(app, run);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(trace, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace testing_support
