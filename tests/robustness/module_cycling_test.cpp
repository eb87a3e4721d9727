// Every game module opened, played and closed many times in one process, as a player going in
// and out of levels does, through the shell's answers to "closeChild" and "closeChildReplay":
// nothing a closed module made may outlive it, and memory stays flat from cycle to cycle.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/scratch_folder.h"
#include "platform/app.h"
#include "platform/module.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "platform/tweens.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"
#include "shell/shell.h"
#include "tests/robustness/soak_setting.h"

namespace {

namespace fs = std::filesystem;

const int kCycles = robust::soakSetting("COMMANDO_CYCLES", 12);
constexpr int kFramesPlayed = 300;
constexpr int kFramesAfterReplay = 100;
// Loads are answered between frames; a module that takes longer than this failed to load.
constexpr int kFramesToLoad = 10;
// Enough for the shell's own card animations after a close to end.
constexpr int kFramesToSettle = 90;
// Allocator slack: freed memory is not always handed back at once.
constexpr long kResidentMarginKb = 1024;

// AddressSanitizer holds freed memory in quarantine, so resident memory tells nothing there;
// its leak check at exit stands in for this one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COMMANDO_UNDER_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(COMMANDO_UNDER_ASAN)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

std::vector<std::string> gameModules() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(COMMANDO_MODULE_DIR)) {
        const auto name = entry.path().stem().string();
        if (entry.path().extension() == ".so" && commando::isShellModule(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

long residentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class ModuleCycling : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(robust::scratchFolder("cycling"));
        const fs::path assets = fs::path(COMMANDO_SOURCE_DIR) / "assets";
        pf::AppConfig config;
        config.moduleDir = COMMANDO_MODULE_DIR;
        config.assetDir = assets;
        config.seed = 11;
        config.sound = std::make_unique<pf::SilentSound>(assets);
        app = std::make_unique<pf::App>(std::move(config));
        shell = commando::makeShell({});
        app->stage().addChild(shell);
        ticks(5);
    }
    void TearDown() override {
        shell.reset();
        app.reset();
        pf::SharedObject::closeAll();
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) app->tick();
    }
    pf::ModuleLoader* shownLoader() const {
        auto& root = dynamic_cast<pf::Container&>(*shell);
        for (int i = root.numChildren() - 1; i >= 0; --i) {
            auto* loader = dynamic_cast<pf::ModuleLoader*>(root.getChildAt(i));
            if (loader && loader->content()) return loader;
        }
        return nullptr;
    }
    // Ticks until the module shows; its loader, or nullptr when it never did.
    pf::ModuleLoader* waitForModule() {
        for (int i = 0; i < kFramesToLoad; ++i) {
            app->tick();
            if (auto* loader = shownLoader()) return loader;
        }
        return nullptr;
    }
    // The close as the module's own code asks for it.
    void close(pf::ModuleLoader& loader, const std::string& event) {
        auto* content = loader.content();
        app->invoke(loader.module(), [&] { content->dispatchEvent(event); });
    }
    // One visit: opened, played, replayed, played, closed. False when it did not load.
    bool cycle(const std::string& name) {
        dynamic_cast<commando::Bolum00&>(*shell).openModule(name);
        auto* loader = waitForModule();
        if (!loader) return false;
        ticks(kFramesPlayed);
        close(*loader, "closeChildReplay");
        loader = waitForModule();
        if (!loader) return false;
        ticks(kFramesAfterReplay);
        close(*loader, "closeChild");
        ticks(kFramesToSettle);
        return shownLoader() == nullptr;
    }
    // What any closed module still has alive; empty when nothing.
    std::string survivors() const {
        std::string found;
        for (const auto& m : app->modules()) {
            if (!m->alive() && m->liveObjects() != 0) {
                found += m->name() + ": " + std::to_string(m->liveObjects()) + " objects; ";
            }
        }
        for (const auto& channel : app->channels()) {
            if (channel->owner() && !channel->owner()->alive()) found += "a playing sound; ";
        }
        return found;
    }

    std::unique_ptr<pf::App> app;
    pf::DisplayPtr shell;
};

TEST_P(ModuleCycling, LeavesNothingBehindAndKeepsMemoryFlat) {
    const std::string name = GetParam();
    const size_t handlers = app->frameHandlerCount();
    const size_t tweens = app->tweens().count();
    long firstKb = 0;
    for (int n = 1; n <= kCycles; ++n) {
        ASSERT_TRUE(cycle(name)) << name << " did not open and close on cycle " << n;
        ASSERT_EQ(survivors(), "") << "cycle " << n;
        ASSERT_EQ(app->frameHandlerCount(), handlers) << "cycle " << n;
        ASSERT_EQ(app->tweens().count(), tweens) << "cycle " << n;
        // Closed modules leave no entry behind in the module list.
        ASSERT_EQ(app->modules().size(), 0u) << "cycle " << n;
        if (n == 1) firstKb = residentKb();
    }
    if (kMemoryMeasurable) {
        const long lastKb = residentKb();
        std::printf("%s: resident %ld kB after cycle 1, %ld kB after cycle %d\n", name.c_str(),
                    firstKb, lastKb, kCycles);
        EXPECT_LE(lastKb - firstKb, kResidentMarginKb);
    }
}

INSTANTIATE_TEST_SUITE_P(GameModules, ModuleCycling, ::testing::ValuesIn(gameModules()),
                         [](const auto& info) { return info.param; });

}  // namespace
