// A fresh application per test whose stores read and write a save folder of the test's own.
#pragma once

#include <optional>

#include "tests/support/app_fixture.h"
#include "tests/support/save_folder.h"

namespace testing_support {

class AppWithSavesTest : public AppTest {
  protected:
    using AppTest::AppTest;

    void SetUp() override {
        AppTest::SetUp();
        saves.emplace();
    }
    // The folder goes after the app: what closes with it may still save.
    void TearDown() override {
        AppTest::TearDown();
        saves.reset();
    }

    std::optional<SaveFolder> saves;
};

}  // namespace testing_support
