// Loading, showing and unloading a real module built as a shared object.
#include <gtest/gtest.h>

#include "platform/store.h"
#include "tests/support/app_with_saves.h"

namespace {

using testing_support::AppWithSavesTest;

// Loads a module through a ModuleLoader and judges the outcome from two places: the fixture's own
// fields, filled by the loader's events, and the shared object "probe", whose values the tests
// read back. SetUp opens the probe and has the module's name accepted before a test calls load.
// The complete handler hooks closeChild on the loaded content, so the module can have itself
// unloaded from inside its own dispatch. Tests that need this put closeAt in the probe before
// load, then tick and compare counts.
class ModuleLoaderTest : public AppWithSavesTest {
  protected:
    void SetUp() override {
        AppWithSavesTest::SetUp();
        probe = pf::SharedObject::getLocal("probe");
        app->acceptModuleName("probe_module");
        loader = std::make_shared<pf::ModuleLoader>();
        loader->addEventListener(pf::ev::complete, "done", [this](pf::Event&) {
            completedAt = static_cast<int64_t>(app->frame());
            // Noted inside the handler, because after the tick the order of construction and
            // completion could no longer be told.
            constructedBeforeComplete = !probe->missing("constructedAt");
            // content() is asked for on completion, so after a second load the listener sits on
            // the new root.
            loader->content()->addEventListener("closeChild", "close", [this](pf::Event&) {
                loader->unload();
                stage().removeChild(loader.get());
            });
        });
        loader->addEventListener(pf::ev::ioError, "err", [this](pf::Event& e) { error = e.text; });
    }
    void TearDown() override {
        loader.reset();
        AppWithSavesTest::TearDown();
    }
    // A key that was never written reads as -1, which is how a tween that never finished shows up
    // in tweenDone.
    int64_t get(const std::string& key) { return probe->getInt(key, -1); }

    pf::StorePtr probe;
    std::shared_ptr<pf::ModuleLoader> loader;
    int64_t completedAt = -1;
    bool constructedBeforeComplete = false;
    std::string error;
};

TEST_F(ModuleLoaderTest, RootIsBuiltBeforeCompletionAndRunsUnshownFromTheNextFrame) {
    loader->load("probe_module");
    app->tick();
    EXPECT_TRUE(constructedBeforeComplete);
    EXPECT_EQ(completedAt, 1);
    EXPECT_EQ(get("frames"), 1);  // built between frames, so its handler ran in frame 1
    EXPECT_FALSE(loader->onStage());
    ticks(2);
    EXPECT_EQ(get("frames"), 3);
    EXPECT_EQ(sound->voices.size(), 1u);
}

TEST_F(ModuleLoaderTest, UnloadInsideItsOwnDispatchStopsEverythingAtOnce) {
    probe->set("closeAt", int64_t{5});
    stage().addChild(loader);
    loader->load("probe_module");
    ticks(5);
    EXPECT_EQ(get("afterDispatch"), 1);
    EXPECT_EQ(get("lateAt"), 4);  // the handler after the closer did not run in frame 5
    const int64_t ticksSoFar = get("timerTicks");
    EXPECT_GT(ticksSoFar, 0);
    EXPECT_TRUE(sound->voices.empty());
    EXPECT_FALSE(loader->onStage());
    ticks(400);
    EXPECT_EQ(get("frames"), 5);
    EXPECT_EQ(get("timerTicks"), ticksSoFar);
    EXPECT_EQ(get("tweenDone"), -1);
    EXPECT_EQ(app->frameHandlerCount(), 0u);
    // Nothing of it is left, so its entry in the module list is gone too.
    EXPECT_TRUE(app->modules().empty());
}

TEST_F(ModuleLoaderTest, ReloadBuildsAFreshRoot) {
    probe->set("closeAt", int64_t{2});
    loader->load("probe_module");
    ticks(3);
    // Three ticks but a count of 2: the root closed itself in its second frame.
    EXPECT_EQ(get("frames"), 2);
    probe->set("closeAt", int64_t{-5});
    loader->load("probe_module");
    ticks(2);
    EXPECT_EQ(get("loads"), 2);
    EXPECT_EQ(get("frames"), 2);  // counted again from zero
}

TEST_F(ModuleLoaderTest, RefusedAndMissingModulesReportAnErrorOnly) {
    const std::vector<std::string> names = {"../probe_module", "/tmp/probe_module", "bolum_01",
                                            "probe module", ""};
    for (const auto& name : names) {
        // Cleared for each name, so an error left by the previous name cannot satisfy the check.
        error.clear();
        loader->load(name);
        app->tick();
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(completedAt, -1) << name;
    }
    // The name is accepted first, so the error comes from the file that cannot be found and names
    // it.
    app->acceptModuleName("absent_module");
    loader->load("absent_module");
    app->tick();
    EXPECT_NE(error.find("absent_module.so"), std::string::npos) << error;
    EXPECT_TRUE(app->modules().empty());
}

}  // namespace
