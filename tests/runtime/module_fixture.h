// A real level module loaded by the real loader and shown, as the shell does, on a fresh app
// with a fixed seed and a recording sound backend.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/module.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "tests/support/recording_sound.h"

namespace runtime_testing {

class ModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<testing_support::RecordingSound>();
        sound = backend.get();
        pf::AppConfig config;
        config.moduleDir = COMMANDO_MODULE_DIR;
        config.assetDir = std::string(COMMANDO_SOURCE_DIR) + "/assets";
        config.seed = 7;
        config.sound = std::move(backend);
        app = std::make_unique<pf::App>(std::move(config));
        folder = std::filesystem::temp_directory_path() /
                 ("commando-module-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder);
        loader = std::make_shared<pf::ModuleLoader>();
        loader->addEventListener(pf::ev::ioError, "error",
                                 [this](pf::Event& e) { loadError = e.text; });
        app->stage().addChild(loader);
    }
    void TearDown() override {
        loader.reset();
        app.reset();
        pf::SharedObject::closeAll();
        std::filesystem::remove_all(folder);
    }

    // Loads the module and runs the frame in which the loader builds it; false when it did
    // not load.
    bool open(const std::string& name) {
        app->acceptModuleName(name);
        loader->load(name);
        app->tick();
        level = dynamic_cast<commando::Level*>(loader->content());
        return level != nullptr;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) app->tick();
    }

    std::unique_ptr<pf::App> app;
    testing_support::RecordingSound* sound = nullptr;
    std::filesystem::path folder;
    std::shared_ptr<pf::ModuleLoader> loader;
    commando::Level* level = nullptr;
    std::string loadError;
};

}  // namespace runtime_testing
