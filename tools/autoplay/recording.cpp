/*
 * Plays a level headless, frame by frame, and keeps the touches that drove it as text. In each
 * frame with a level in focus, the sight of it goes to the player, whose answers are written out
 * as lines, read back and delivered before the app ticks; only then are win, loss and closing
 * checked. The save record "vornData" ties both ends together: the start writes the unlocked level
 * into it, and the end compares against that. It is reached through static calls, so runs in one
 * process must follow one another.
 */
#include "tools/autoplay/recording.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/silent_sound.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tools/autoplay/foe_harvest.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/sight.h"

namespace autoplay {
namespace {

// The level select has shown its unlock animation by then.
constexpr long kAfterClose = 60;

// Coordinates are rounded to whole numbers and every kind but down, move and up is written as a
// tap: a tap in frame 12 at 400.4, 299.6 becomes "12 tap 400 300".
std::string line(const pf::ScriptEvent& e) {
    using Kind = pf::ScriptEvent::Kind;
    std::ostringstream out;
    out << e.frame << ' ';
    const auto x = std::lround(e.x);
    const auto y = std::lround(e.y);
    switch (e.kind) {
        case Kind::down:
            out << "down " << x << ' ' << y;
            break;
        case Kind::move:
            out << "move " << x << ' ' << y;
            break;
        case Kind::up:
            out << "up " << x << ' ' << y;
            break;
        default:
            out << "tap " << x << ' ' << y;
            break;
    }
    out << '\n';
    return out.str();
}

int64_t unlockedNow() {
    return pf::SharedObject::getLocal("vornData", "/")->getInt("bolumNo", 0);
}

// Null whenever something other than a level has the focus, which is how the loop below notices
// that a level has closed.
commando::Level* shownLevel(pf::App& app) {
    return dynamic_cast<commando::Level*>(app.focusRoot());
}

}  // namespace

std::unique_ptr<pf::App> startHeadless(const GameSetup& setup) {
    pf::SharedObject::closeAll();
    pf::SharedObject::setFolder(setup.saveDir);
    pf::AppConfig config;
    config.moduleDir = setup.gameDir / "modules";
    config.assetDir = setup.gameDir / "assets";
    config.seed = setup.seed;
    config.sound = std::make_unique<pf::SilentSound>(config.assetDir);
    auto app = std::make_unique<pf::App>(std::move(config));
    // Stored before the shell is made, so that the shell finds the unlocked level whenever it
    // reads the record.
    auto record = pf::SharedObject::getLocal("vornData", "/");
    record->set("bolumNo", static_cast<int64_t>(setup.unlocked));
    record->flush();
    app->device().setCpuArchitecture("ARM");
    app->device().setLanguage("en");
    commando::ShellOptions shell;
    shell.openOnStart = setup.open;
    app->stage().addChild(commando::makeShell(shell));
    return app;
}

// A win and the closing of the level are noted separately, since main accepts a seed only with
// both. A null log just silences the progress lines.
Recording record(const GameSetup& setup, long maxFrames, std::ostream* log) {
    auto app = startHeadless(setup);
    const Strategy strategy = strategyFor(setup.open);
    Player player(strategy);
    FoeHarvest harvest(setup.harvestAfter);
    Recording r;
    long closedAt = -1;
    // Tells the frames before the level opens from those after it closes; both show no level.
    bool seenLevel = false;
    for (long frame = 1; frame <= maxFrames; ++frame) {
        if (commando::Level* level = shownLevel(*app)) {
            seenLevel = true;
            const Sight sight = look(*level, strategy);
            for (const pf::ScriptEvent& e : player.decide(frame, sight)) {
                // Delivered as the replay will read it back.
                const std::string text = line(e);
                std::istringstream in(text);
                for (const auto& parsed : pf::parseScriptInput(in, "autoplay")) {
                    pf::deliverScriptEvent(*app, parsed);
                }
                r.input += text;
            }
        }
        app->tick();
        if (setup.harvestAfter > 0) harvest.afterFrame(frame, app->stage());
        r.frames = frame;
        // Asked for again, because the tick may have closed the level that the pointer above
        // referred to.
        commando::Level* level = shownLevel(*app);
        if (level && level->youWon && !r.won) {
            r.won = true;
            if (log) *log << "won at frame " << frame << '\n';
        }
        if (level && level->youLost) {
            if (log) {
                const commando::Figure& hero = *level->commando;
                *log << "lost at frame " << frame << " at " << hero.x() << " " << hero.y()
                     << (hero.visible() ? "" : " (hidden)");
                if (level->bulletContainer) {
                    for (const auto& b : level->bulletContainer->children()) {
                        if (b->name() == "comBullet") continue;
                        if (std::abs(b->x() - hero.x()) < 200) {
                            *log << ", shot " << b->name() << " at " << b->x() << " " << b->y();
                        }
                    }
                }
                *log << '\n';
            }
            break;
        }
        // With 3 unlocked at the start, a record that now says 4 counts as a win. A level that
        // closed without one ends the run.
        if (seenLevel && !level && closedAt < 0) {
            // A level may close in the frame it is won, without a panel: the save record
            // tells whether it opened the next.
            if (!r.won && unlockedNow() > setup.unlocked) {
                r.won = true;
                if (log) *log << "won and closed at frame " << frame << '\n';
            }
            if (!r.won) break;
            closedAt = frame;
            r.closed = true;
        }
        // Closed in frame 500, the run goes on to frame 560 unless the frame limit comes first,
        // and those frames count in the recording.
        if (closedAt >= 0 && frame - closedAt >= kAfterClose) break;
        if (log && level && frame % 300 == 0) {
            *log << "frame " << frame << ": x " << level->commando->x() << ", steps";
            for (const auto& step : level->scenario.liveSteps()) *log << ' ' << step;
            *log << '\n';
        }
    }
    // Reached after a loss as well as when the frames run out; it logs where he stood and what was
    // still around him.
    if (log && !r.closed) {
        if (commando::Level* level = shownLevel(*app)) {
            *log << "stopped at frame " << r.frames << " at x " << level->commando->x()
                 << ", steps";
            for (const auto& step : level->scenario.liveSteps()) *log << ' ' << step;
            if (const auto touch = look(*level, strategy).touch) {
                *log << ", to touch at " << touch->x << " " << touch->y;
            }
            for (const auto& child : level->insContainer->children()) {
                if (child.get() == level->commando.get()) continue;
                *log << ", " << child->name() << " at " << child->x() << " " << child->y();
            }
            *log << '\n';
        }
    }
    pf::SharedObject::closeAll();
    return r;
}

}  // namespace autoplay
