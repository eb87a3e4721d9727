// A fresh shell per test: its own app, an empty save folder, the shell's own art, and the
// test modules "bolum_07" and "endless_1" (tests/modules/closing_probe.h) beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/art/library.h"
#include "platform/store.h"
#include "shell/shell.h"
#include "tests/support/shell_on_stage.h"

namespace shell_tests {

class ShellTest : public testing_support::ShellOnStageTest {
  protected:
    void SetUp() override {
        ShellOnStageTest::SetUp();
        folder = saves->path();
        const std::filesystem::path artDir = std::string(COMMANDO_SOURCE_DIR) + "/assets/art";
        art = pf::art::Library{};
        art.loadFile(artDir / "palette.json");
        art.loadFile(artDir / "shell.json");
    }
    // A new app whose module folder is empty, so that every load fails.
    void withoutModules() {
        const auto empty = folder / "no-modules";
        std::filesystem::create_directories(empty);
        app.reset();
        pf::AppConfig config;
        config.moduleDir = empty;
        app = testing_support::recordingApp(std::move(config), sound);
    }
    // The shell's topmost child as a clip (a loading clip, while one shows).
    pf::Clip* topClip() {
        return dynamic_cast<pf::Clip*>(root().getChildAt(root().numChildren() - 1));
    }

    // What the test modules read and write.
    pf::StorePtr probe() { return pf::SharedObject::getLocal("shellProbe"); }

    void start(commando::ShellOptions options = {}) {
        options.art = &art;
        shell = commando::makeShell(options);
        stage().addChild(shell);
    }
    // Every key present, with the given highest level.
    void startWithBolumNo(pf::StoreValue bolumNo) {
        auto s = save();
        s->set("simdikiBolum", std::string("bolum_01"));
        s->set("bolumNo", std::move(bolumNo));
        for (const char* k : {"barrelNo", "blockNo", "checkPoint", "score", "best"})
            s->set(k, int64_t{1});
        start();
    }

    std::vector<int> armedCards() { return traced()["armedCards"].get<std::vector<int>>(); }

    pf::Clip& child(const std::string& name) { return *strip().childAs<pf::Clip>(name); }

    // A press, and the frame after it.
    void tap(const pf::DisplayObject& o) {
        press(o);
        app->tick();
    }
    void toLevelSelect() {
        tap(child("but_play"));
        ticks(31);
    }
    // Ticks until the trace field has the value; returns the frames taken (-1: never).
    int ticksUntil(const std::string& field, const nlohmann::json& value, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            app->tick();
            if (traced()[field] == value) return n;
        }
        return -1;
    }

    std::filesystem::path folder;  // the save folder's
    pf::art::Library art;
};

}  // namespace shell_tests
