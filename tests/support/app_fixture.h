// A fresh application per test, on the virtual clock, with its own recording sound.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/app.h"
#include "platform/shape.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/support/recording_app.h"

namespace testing_support {

class AppTest : public ::testing::Test {
  protected:
    // The modules built for the tests, unless a fixture wants the game's own.
    explicit AppTest(std::filesystem::path moduleDir = COMMANDO_TEST_MODULE_DIR)
        : moduleDir_(std::move(moduleDir)) {}

    void SetUp() override {
        pf::AppConfig config;
        config.moduleDir = moduleDir_;
        config.seed = 7;
        app = recordingApp(std::move(config), sound);
    }
    void TearDown() override { app.reset(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) app->tick();
    }
    pf::Container& stage() { return app->stage(); }

    std::unique_ptr<pf::App> app;
    RecordingSound* sound = nullptr;

  private:
    std::filesystem::path moduleDir_;
};

}  // namespace testing_support
