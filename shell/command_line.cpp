// Parsing of the executable's options.
#include "shell/command_line.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace commando {

// A single literal joined from adjacent strings, so the pointer stays valid for the whole run. It
// is printed for --help and after a mistake on the command line, so an option added to
// parseCommandLine() belongs here too.
const char* usage() {
    return "usage: commando [options]\n"
           "  --headless            run without window or audio on a virtual clock\n"
           "  --frames N            stop after N frames (headless)\n"
           "  --seed S              seed of the random generator (default 1)\n"
           "  --input FILE          scripted input, one event a line (headless)\n"
           "  --trace FILE          one JSON object per frame (headless)\n"
           "  --screenshot N:FILE   save frame N as PNG (headless; repeatable)\n"
           "  --save-dir DIR        folder of the save record\n"
           "  --lang CODE           device language (two letters)\n"
           "  --arch NAME           processor architecture reported (default ARM)\n"
           "  --open NAME           open module NAME once the menu is up\n"
           "  --preview SYMBOL --out FILE.png   contact sheet of an art symbol\n"
           "  --monkey              random input for --frames N, restarting when it quits\n"
           "  --dev-keys            in a level, keys 0-9, h, f, b, t, k spawn enemies\n"
           "  --quit-after SECONDS  end the window run by itself (smoke tests)\n"
           "  --window-screenshot FILE   save the window's last picture as PNG\n"
           "  --version             print the game's version\n"
           "Every --name value may also be written --name=value.\n";
}

// The firing rate and the keys' effects are set elsewhere, the rate by `tapEveryFrames` in
// desktopControls(); this text has to be kept in step by hand.
const char* keysHelp() {
    return "Keys in a window (the mouse is a finger):\n"
           "  arrows or W A S D     walk and aim\n"
           "  J, Ctrl or Enter      fire (held: six shots a second)\n"
           "  space                 jump (twice in the air)\n"
           "  F11 or Alt+Enter      fullscreen on and off\n"
           "  Escape                back: in a level the quit warning, twice to leave;\n"
           "                        on the menus it leaves the game\n";
}

namespace {
// Accepts zero and up, in decimal. std::stol stops quietly at the first character it cannot use,
// so `used` is compared with the length: "12x" reads as 12 with `used` 2 against a size of 3, and
// throws.
long toLong(const std::string& opt, const std::string& v) {
    size_t used = 0;
    long n = 0;
    try {
        n = std::stol(v, &used);
    } catch (const std::exception&) {
        // Text with no digits and numbers too large for long both end here, and get the same
        // message as trailing junk.
        used = 0;
    }
    // Empty text needs its own test, since `used` and the size are then both 0 and would match.
    if (v.empty() || used != v.size() || n < 0)
        throw std::runtime_error(opt + " needs a whole number, not '" + v + "'");
    return n;
}
}  // namespace

// Goes through the arguments once. A repeated option overwrites its earlier value, except
// --screenshot, which adds to a list. Checks that involve two options wait until after the loop,
// so the order of options does not matter.
CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // "--name=value" says the same as "--name value".
        std::optional<std::string> attached;
        // Splits at the first '=' only, so "--out=a=b.png" gives the option "--out" and the value
        // "a=b.png". The value is copied before resize() cuts it off.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.resize(eq);
        }
        // Takes the attached value if there is one, else the next argument, whatever it looks
        // like, and moves `i` past it. Emptying `attached` marks it as used for the check at the
        // end of the loop.
        auto value = [&]() -> std::string {
            if (attached) return *std::exchange(attached, std::nullopt);
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        // An empty file, folder or module name would quietly mean something else.
        auto named = [&]() -> std::string {
            // Both `--open=` and `--open ""` are caught here. --lang and --arch call value()
            // directly, so they do accept an empty text.
            std::string v = value();
            if (v.empty()) throw std::runtime_error(a + " needs a name, not an empty text");
            return v;
        };
        if (a == "--headless")
            c.headless = true;
        else if (a == "--frames")
            c.frames = toLong(a, value());
        else if (a == "--seed")
            c.seed = static_cast<unsigned long long>(toLong(a, value()));
        else if (a == "--input")
            c.inputFile = named();
        else if (a == "--trace")
            c.traceFile = named();
        else if (a == "--save-dir")
            c.saveDir = named();
        else if (a == "--lang")
            c.lang = value();
        else if (a == "--arch")
            c.arch = value();
        else if (a == "--open")
            c.open = named();
        else if (a == "--preview")
            c.preview = named();
        else if (a == "--out")
            c.out = named();
        else if (a == "--monkey")
            c.monkey = true;
        else if (a == "--dev-keys")
            c.devKeys = true;
        else if (a == "--quit-after")
            c.quitAfter = static_cast<double>(toLong(a, value()));
        else if (a == "--window-screenshot")
            c.windowScreenshot = named();
        else if (a == "--screenshot") {
            // Split at the first colon, so "12:a:b.png" means frame 12 and the file "a:b.png".
            // "12:" fails the test for an empty file name, while ":a.png" passes it and is refused
            // by toLong() for its empty number.
            const std::string v = value();
            const auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size())
                throw std::runtime_error("--screenshot needs N:FILE, not '" + v + "'");
            const long frame = toLong(a, v.substr(0, colon));
            // toLong() lets 0 through, so it is refused here.
            if (frame < 1) throw std::runtime_error("--screenshot frames count from 1");
            c.screenshots.emplace_back(frame, v.substr(colon + 1));
        } else if (a == "--help" || a == "-h")
            c.help = true;
        else if (a == "--version")
            c.version = true;
        else
            throw std::runtime_error("unknown option '" + a + "'");
        // Still full only when the option never called value(), as with "--headless=1".
        if (attached) throw std::runtime_error(a + " takes no value");
    }
    if (!c.preview.empty() && c.out.empty())
        throw std::runtime_error("--preview needs --out FILE.png");
    // `frames` is 0 when --frames was not given, so an explicit "--frames 0" is refused as well.
    if (c.monkey && (!c.headless || c.frames == 0))
        throw std::runtime_error("--monkey needs --headless and --frames N");
    // With --frames 100, frame 100 is accepted and 101 throws. Without a frame limit nothing can
    // be judged yet; headless() in main.cpp reports the pictures a run ended too early to take.
    for (const auto& [frame, file] : c.screenshots) {
        if (c.frames > 0 && frame > c.frames)
            throw std::runtime_error("--screenshot " + std::to_string(frame) + ":" + file +
                                     " comes after the last frame (--frames " +
                                     std::to_string(c.frames) + ")");
    }
    return c;
}

}  // namespace commando
