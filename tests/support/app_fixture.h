// A fresh application per test, on the virtual clock, with its own silent sound.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/app.h"
#include "platform/shape.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/support/recording_sound.h"

namespace testing_support {

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingSound>();
        sound = backend.get();
        pf::AppConfig config;
        config.moduleDir = COMMANDO_TEST_MODULE_DIR;
        config.assetDir = std::string(COMMANDO_SOURCE_DIR) + "/assets";
        config.seed = 7;
        config.sound = std::move(backend);
        app = std::make_unique<pf::App>(std::move(config));
    }
    void TearDown() override { app.reset(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) app->tick();
    }
    pf::Container& stage() { return app->stage(); }

    std::unique_ptr<pf::App> app;
    RecordingSound* sound = nullptr;
};

}  // namespace testing_support
