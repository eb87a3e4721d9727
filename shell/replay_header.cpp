/*
 * Reads the leading lines that start with "#" into a ReplayHeader. A key without a line keeps its
 * default, unknown keys are skipped, and the last line of a repeated key wins.
 */
#include "shell/replay_header.h"

#include <sstream>
#include <stdexcept>

namespace commando {
namespace {

// The value after "# key ", or false when the line is not that key's.
bool valueOf(const std::string& line, const std::string& key, unsigned long long& value,
             const std::string& where) {
    const std::string prefix = "# " + key + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    const std::string text = line.substr(prefix.size());
    size_t used = 0;
    try {
        value = std::stoull(text, &used);
    } catch (const std::exception&) {
        // No digits and a number too large both land here; zero then fails the length check below
        // unless the text is empty, which has its own test.
        used = 0;
    }
    // stoull would wrap a negative number and stop quietly at a stray character: "12x" gives used
    // 2 against size 3, so it throws.
    if (text.empty() || text[0] == '-' || used != text.size())
        throw std::runtime_error(where + ": " + key + " is not a number: " + text);
    return true;
}

}  // namespace

ReplayHeader readReplayHeader(const std::string& text, const std::string& sourceName) {
    ReplayHeader header;
    std::istringstream in(text);
    int lineNo = 0;
    // The head ends at the first event.
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        ++lineNo;
        const std::string where = sourceName + ":" + std::to_string(lineNo);
        unsigned long long v = 0;
        if (valueOf(line, "seed", v, where)) header.seed = v;
        if (valueOf(line, "unlocked", v, where)) header.unlocked = static_cast<int>(v);
        if (valueOf(line, "frames", v, where)) header.frames = static_cast<long>(v);
    }
    return header;
}

}  // namespace commando
