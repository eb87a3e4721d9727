// Scripted input for headless runs: one event a line, "<frame> <event> <args>".
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace pf {

class App;

struct ScriptEvent {
    enum class Kind { down, move, up, tap, key, back, menu, home, deactivate, activate };
    long frame = 0;
    Kind kind = Kind::tap;
    double x = 0, y = 0;
    int touch = 0;
    int code = 0;
};

// Throws std::runtime_error naming the line and the fault.
std::vector<ScriptEvent> parseScriptInput(std::istream& in, const std::string& sourceName);

// Hands the event to the app's queue, as the host would.
void deliverScriptEvent(App& app, const ScriptEvent& e);

}  // namespace pf
