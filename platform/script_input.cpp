// Parsing and delivery of scripted input.
#include "platform/script_input.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/app.h"
#include "platform/one_line.h"

namespace pf {

namespace {
// Words are matched by exact, case-sensitive spelling, and one without a row here ends the parse
// as an unknown event. A new kind needs a row here, a case in deliverScriptEvent and, if it takes
// arguments, a case in the parser's switch, whose default reads none.
const std::map<std::string, ScriptEvent::Kind> kKinds = {
    {"down", ScriptEvent::Kind::down},
    {"move", ScriptEvent::Kind::move},
    {"up", ScriptEvent::Kind::up},
    {"tap", ScriptEvent::Kind::tap},
    {"key", ScriptEvent::Kind::key},
    {"back", ScriptEvent::Kind::back},
    {"menu", ScriptEvent::Kind::menu},
    {"home", ScriptEvent::Kind::home},
    {"deactivate", ScriptEvent::Kind::deactivate},
    {"activate", ScriptEvent::Kind::activate},
};

// Taps use their own touch so that they never end the pointer's press.
constexpr int kTapTouch = 99;
constexpr int kLastTouch = kTapTouch - 1;

// The whole word as a number of the type, or nothing: "abc", "5x", "" and numbers beyond
// the type all give nothing rather than a default.
// No event needs more: a longer line is no script of ours (or a file that is not text).
constexpr size_t kLongestScriptLine = 1000;

enum class LineRead { line, end, tooLong };

// getline that stops at kLongestScriptLine, so that a line without an end is not read whole.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Taking bytes straight from the buffer never sets the stream's own end or fail flags, so the
    // return value alone tells how the read went.
    std::streambuf* bytes = in.rdbuf();
    for (int c = bytes->sbumpc(); c != std::char_traits<char>::eof(); c = bytes->sbumpc()) {
        if (c == '\n') return LineRead::line;
        // A line of exactly 1000 characters passes, since its newline is tested first; a 1001st
        // character gives tooLong and leaves the rest unread, so the caller has to stop there.
        if (line.size() == kLongestScriptLine) return LineRead::tooLong;
        line.push_back(static_cast<char>(c));
    }
    // An empty line was already returned at its newline, so an empty one here is the end of the
    // input, while text without a final newline still counts as a line.
    return line.empty() ? LineRead::end : LineRead::line;
}

template <typename Number>
bool readWord(std::istream& words, Number& into) {
    std::string word;
    if (!(words >> word)) return false;
    std::istringstream number(word);
    Number n{};
    // Reading "12" runs into the end of the word and sets eof; "5x" or, for a whole number, "1.5"
    // stops short and is refused. The target is written only on success and keeps its old value
    // otherwise.
    if (!(number >> n) || !number.eof()) return false;
    into = n;
    return true;
}
}  // namespace

std::vector<ScriptEvent> parseScriptInput(std::istream& in, const std::string& sourceName) {
    std::vector<ScriptEvent> out;
    std::string line;
    int lineNo = 0;
    long lastFrame = 0;
    for (LineRead read; (read = readLine(in, line)) != LineRead::end;) {
        ++lineNo;
        if (read == LineRead::tooLong) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNo) + ": longer than " +
                                     std::to_string(kLongestScriptLine) + " characters");
        }
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kindWord;
        ScriptEvent e;
        // Blank and comment-only lines are passed over after being counted, so error messages keep
        // the file's numbering. The \r lets files with CRLF line ends through.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!readWord(words, e.frame)) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNo) +
                                     ": expected a frame number");
        }
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNo) + ": " + why);
        };
        if (e.frame < 1) fail("frames count from 1");
        // Equal frames are fine, so several events can share one: 5, 5, 7 passes and 5, 4 does
        // not.
        if (e.frame < lastFrame) fail("frames must not go backwards");
        lastFrame = e.frame;
        if (!(words >> kindWord)) fail("expected an event after the frame number");
        auto k = kKinds.find(kindWord);
        if (k == kKinds.end()) fail("unknown event '" + excerpt(kindWord) + "'");
        e.kind = k->second;
        switch (e.kind) {
            case ScriptEvent::Kind::down:
            case ScriptEvent::Kind::move:
            case ScriptEvent::Kind::up:
                if (!readWord(words, e.x) || !readWord(words, e.y)) fail(kindWord + " needs X Y");
                // Blanks are skipped before the test so that trailing ones are not taken for a
                // third argument; with X Y alone the touch stays 0.
                if (words >> std::ws; !words.eof()) {
                    if (!readWord(words, e.touch) || e.touch < 0 || e.touch > kLastTouch)
                        fail("TOUCH must be a whole number from 0 to " +
                             std::to_string(kLastTouch));
                }
                break;
            case ScriptEvent::Kind::tap:
                if (!readWord(words, e.x) || !readWord(words, e.y)) fail("tap needs X Y");
                e.touch = kTapTouch;
                break;
            case ScriptEvent::Kind::key:
                if (!readWord(words, e.code)) fail("key needs a key code");
                break;
            default:
                break;
        }
        std::string extra;
        // Whatever the kind did not read is refused here, such as the 3 in "back 3" or a touch
        // number after a tap.
        if (words >> extra) fail("unexpected '" + excerpt(extra) + "'");
        out.push_back(e);
    }
    return out;
}

void deliverScriptEvent(App& app, const ScriptEvent& e) {
    switch (e.kind) {
        case ScriptEvent::Kind::down:
            app.touchDown(e.touch, e.x, e.y);
            break;
        case ScriptEvent::Kind::move:
            app.touchMove(e.touch, e.x, e.y);
            break;
        case ScriptEvent::Kind::up:
            app.touchUp(e.touch, e.x, e.y);
            break;
        case ScriptEvent::Kind::tap:
            // Both halves go out in one call at the same point, so no frame passes between them.
            app.touchDown(e.touch, e.x, e.y);
            app.touchUp(e.touch, e.x, e.y);
            break;
        case ScriptEvent::Kind::key:
            app.keyDown(e.code);
            break;
        case ScriptEvent::Kind::back:
            app.deviceKey(key::back);
            break;
        case ScriptEvent::Kind::menu:
            app.deviceKey(key::menu);
            break;
        case ScriptEvent::Kind::home:
            app.deviceKey(key::home);
            break;
        case ScriptEvent::Kind::deactivate:
            app.deactivate();
            break;
        case ScriptEvent::Kind::activate:
            app.activate();
            break;
    }
}

}  // namespace pf
