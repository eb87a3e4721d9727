// Module files that are not the module they are named for, or no longer the file the game
// mapped: a link or copy of another level's file, and a file written over in place after it
// was played. Each takes the loader's error with the file named; the game goes on.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "platform/app.h"
#include "platform/module.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = COMMANDO_MODULE_DIR;

class ModuleIdentity : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(modules);
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder.path() / "save");
        const fs::path assets = fs::path(COMMANDO_SOURCE_DIR) / "assets";
        pf::AppConfig config;
        config.moduleDir = modules;
        config.assetDir = assets;
        config.seed = 3;
        config.sound = std::make_unique<pf::SilentSound>(assets);
        app = std::make_unique<pf::App>(std::move(config));
        for (const char* name : {"bolum_01", "bolum_02", "bolum_03", "endless_1"})
            app->acceptModuleName(name);
    }
    void TearDown() override {
        loader.reset();
        app.reset();
        pf::SharedObject::closeAll();
    }

    struct Outcome {
        bool completed = false;
        std::vector<std::string> errors;
    };
    // One load through a fresh loader on stage, answered within a few frames.
    Outcome load(const std::string& name) {
        Outcome outcome;
        if (loader) {
            loader->unload();
            app->stage().removeChild(loader.get());
        }
        loader = std::make_shared<pf::ModuleLoader>();
        loader->addEventListener(pf::ev::ioError, "error",
                                 [&outcome](pf::Event& e) { outcome.errors.push_back(e.text); });
        loader->addEventListener(pf::ev::complete, "done",
                                 [&outcome](pf::Event&) { outcome.completed = true; });
        app->stage().addChild(loader);
        loader->load(name);
        ticks(3);
        loader->removeEventListener(pf::ev::ioError, "error");
        loader->removeEventListener(pf::ev::complete, "done");
        return outcome;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) app->tick();
    }
    static void expectRefused(const Outcome& outcome, const fs::path& file, const char* says) {
        EXPECT_FALSE(outcome.completed);
        ASSERT_EQ(outcome.errors.size(), 1u);
        EXPECT_NE(outcome.errors[0].find(file.string()), std::string::npos) << outcome.errors[0];
        EXPECT_NE(outcome.errors[0].find(says), std::string::npos) << outcome.errors[0];
        EXPECT_EQ(outcome.errors[0].find('\n'), std::string::npos) << outcome.errors[0];
    }

    // Level 1's own file copied into the folder, loaded and played a second.
    void playCopyOfLevelOne() {
        robust::writeBytes(levelOne, levelOneBytes);
        ASSERT_TRUE(load("bolum_01").completed);
        ticks(30);
    }

    testing_support::ScratchFolder folder{"module-identity"};
    fs::path modules = folder.path() / "modules";
    const fs::path levelOne = modules / "bolum_01.so";
    const std::string levelOneBytes = robust::readBytes(kBuilt / "bolum_01.so").value();
    std::unique_ptr<pf::App> app;
    pf::LoaderPtr loader;
};

TEST_F(ModuleIdentity, ALinkToAnotherLevelsFileIsRefusedAndThatLevelStillOpens) {
    fs::create_symlink(kBuilt / "bolum_02.so", modules / "bolum_03.so");
    fs::create_symlink(kBuilt / "bolum_02.so", modules / "bolum_02.so");
    expectRefused(load("bolum_03"), modules / "bolum_03.so",
                  "is the module bolum_02, not bolum_03");
    EXPECT_TRUE(load("bolum_02").completed);
    // Once level 2 is mapped, the link names the mapping the loader already has.
    expectRefused(load("bolum_03"), modules / "bolum_03.so",
                  "is the module bolum_02, not bolum_03");
}

TEST_F(ModuleIdentity, ACopyOfALevelUnderTheEndlessName) {
    fs::copy_file(kBuilt / "bolum_01.so", modules / "endless_1.so");
    expectRefused(load("endless_1"), modules / "endless_1.so",
                  "is the module bolum_01, not endless_1");
}

// The level written over while it plays plays on, and its file is not opened again; the
// process ends without a fault in the module's own unloading at exit.
TEST_F(ModuleIdentity, AFileWrittenOverInPlaceIsNotOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(playCopyOfLevelOne());
    // As cp does it: the same file, cut to nothing and written again with the same bytes.
    robust::writeBytes(levelOne, levelOneBytes);
    ticks(60);
    loader->unload();
    ticks(3);
    expectRefused(load("bolum_01"), levelOne, "written over since the game loaded it");
    ticks(30);
    expectRefused(load("bolum_01"), levelOne, "written over since the game loaded it");
}

TEST_F(ModuleIdentity, AFileReplacedByARenameStillPlaysTheOneMapped) {
    ASSERT_NO_FATAL_FAILURE(playCopyOfLevelOne());
    robust::writeBytes(modules / "bolum_01.so.new", levelOneBytes);
    fs::rename(modules / "bolum_01.so.new", levelOne);
    const Outcome again = load("bolum_01");
    EXPECT_TRUE(again.completed);
    EXPECT_TRUE(again.errors.empty()) << again.errors.front();
    ticks(30);
}

}  // namespace
