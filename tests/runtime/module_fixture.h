// A real level module loaded by the real loader and shown, as the shell does, on a fresh app
// with a fixed seed and a recording sound backend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/module.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "tests/support/app_with_saves.h"

namespace runtime_testing {

class ModuleTest : public testing_support::AppWithSavesTest {
  protected:
    ModuleTest() : AppWithSavesTest(COMMANDO_MODULE_DIR) {}

    void SetUp() override {
        AppWithSavesTest::SetUp();
        loader = std::make_shared<pf::ModuleLoader>();
        loader->addEventListener(pf::ev::ioError, "error",
                                 [this](pf::Event& e) { loadError = e.text; });
        stage().addChild(loader);
    }
    void TearDown() override {
        loader.reset();
        AppWithSavesTest::TearDown();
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

    std::shared_ptr<pf::ModuleLoader> loader;
    commando::Level* level = nullptr;
    std::string loadError;
};

}  // namespace runtime_testing
