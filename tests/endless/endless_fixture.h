// The endless module loaded by the real loader and shown, with a fixed seed, and the moves
// its tests need: the run's trace, the figures in play, kills as the hit passes make them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store.h"
#include "platform/text_field.h"
#include "tests/runtime/module_fixture.h"

namespace endless_testing {

using commando::Figure;

class EndlessTest : public runtime_testing::ModuleTest {
  protected:
    void SetUp() override {
        ModuleTest::SetUp();
        before();
        ASSERT_TRUE(open("endless_1")) << loadError;
        // The start set lands, the refill step is armed.
        ticks(1);
    }
    // Runs before the module is loaded: the save record as an earlier run left it.
    virtual void before() {}

    pf::StorePtr save() const { return pf::SharedObject::getLocal("vornData", "/"); }
    int64_t score() const { return save()->getInt("score", -1); }
    int64_t best() const { return save()->getInt("best", -1); }
    int flushes() const { return save()->flushCount(); }

    nlohmann::json run() const {
        nlohmann::json out;
        app->trace(out);
        return out["endless"];
    }
    int draws() const { return run()["spawner"]["draws"].get<int>(); }
    int figures() const { return level->insContainer->numChildren(); }
    std::vector<Figure*> enemies() const {
        std::vector<Figure*> out;
        for (const auto& child : level->insContainer->children()) {
            auto* f = dynamic_cast<Figure*>(child.get());
            if (f && f != level->commando.get()) out.push_back(f);
        }
        return out;
    }
    Figure* newest() const {
        return dynamic_cast<Figure*>(level->insContainer->getChildAt(figures() - 1));
    }
    // As a bullet kills: hidden and marked; the next world step takes it out.
    static void shoot(Figure& f) {
        f.setVisible(false);
        f.isDead = true;
    }
    // The number plates over the world.
    std::string shown(const std::string& plate) const {
        const auto* clip = level->childAs<pf::Clip>(plate);
        const auto* number = clip ? clip->childAs<pf::TextField>("number") : nullptr;
        return number ? number->text : "(none)";
    }
};

}  // namespace endless_testing
