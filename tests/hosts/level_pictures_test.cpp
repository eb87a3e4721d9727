// Every level opened through the real shell and drawn as the headless host draws it: at each
// end of the world and at the lowest the camera follows the commando, nothing of the shell
// under the level shows (its screens are painted a key colour here), and scrolling across
// the joins of the ground pieces leaves no line of what lies behind them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/headless/software_target.h"
#include "platform/module.h"
#include "platform/render.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tests/support/app_with_saves.h"
#include "tests/support/shapes.h"

namespace {

// No art of the game uses it.
constexpr pf::Color kKey{255, 0, 254, 255};
constexpr int kWidth = 1600, kHeight = 900;

std::string moduleName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "bolum_%02d", level);
    return name;
}

// The stage drawn into RGBA pixels, row by row.
class Picture {
  public:
    explicit Picture(pf::App& app) : pixels_(static_cast<size_t>(kWidth * kHeight) * 4) {
        pf::SoftwareTarget target(kWidth, kHeight);
        if (!target.ok()) return;
        target.canvas().clear(pf::kStageBackground);
        pf::Renderer().drawStage(app, target.canvas());
        const SDL_Rect all{0, 0, kWidth, kHeight};
        ok_ = SDL_RenderReadPixels(target.renderer(), &all, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                                   kWidth * 4) == 0;
    }
    bool ok() const { return ok_; }
    pf::Color at(int x, int y) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2], 255};
    }

  private:
    std::vector<uint8_t> pixels_;
    bool ok_ = false;
};

bool same(pf::Color a, pf::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

int apart(pf::Color a, pf::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of the key colour, and where the first of them is.
std::string keyPixels(const Picture& picture) {
    int count = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (same(picture.at(x, y), kKey) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (count == 0) return "";
    return std::to_string(count) + " pixels, the first at " + std::to_string(firstX) + "," +
           std::to_string(firstY);
}

// A column one pixel wide through the bottom rows that differs from both its neighbours,
// which agree with each other: what lies behind two pieces showing between them.
std::string seamNear(const Picture& picture, int column) {
    constexpr int kRows = 40;
    for (int x = std::max(1, column - 3); x <= std::min(kWidth - 2, column + 3); ++x) {
        int lined = 0;
        for (int y = kHeight - kRows; y < kHeight; ++y) {
            const pf::Color left = picture.at(x - 1, y), self = picture.at(x, y),
                            right = picture.at(x + 1, y);
            lined += apart(left, right) < 24 && apart(self, left) > 24 && apart(self, right) > 24;
        }
        if (lined > kRows * 9 / 10) return "a line at x " + std::to_string(x);
    }
    return "";
}

class LevelPictures : public testing_support::AppWithSavesTest,
                      public ::testing::WithParamInterface<int> {
  protected:
    LevelPictures() : AppWithSavesTest(COMMANDO_MODULE_DIR) {}

    void SetUp() override {
        AppWithSavesTest::SetUp();
        shell = commando::makeShell({.openOnStart = moduleName(GetParam())});
        stage().addChild(shell);
        for (int i = 0; i < 10 && !level; ++i) {
            ticks(1);
            level = shown();
        }
        ASSERT_NE(level, nullptr);
        // The shell's screens, wherever the level leaves the stage uncovered.
        auto& root = dynamic_cast<pf::Container&>(*shell);
        root.addChildAt(testing_support::rect(0, 0, kWidth, kHeight, kKey), 1);
    }
    void TearDown() override {
        level = nullptr;
        shell.reset();
        AppWithSavesTest::TearDown();
    }

    commando::Level* shown() {
        for (const auto& child : dynamic_cast<pf::Container&>(*shell).children())
            if (auto* loader = dynamic_cast<pf::ModuleLoader*>(child.get()))
                if (auto* l = dynamic_cast<commando::Level*>(loader->content())) return l;
        return nullptr;
    }

    pf::DisplayPtr shell;
    commando::Level* level = nullptr;
};

// From the left end to the right end a view apart, at the height the level starts at and at
// the lowest the camera follows the commando.
TEST_P(LevelPictures, NothingOfTheShellShowsWhereverTheCameraGoes) {
    pf::DisplayObject& world = *level->myBackground;
    // The playfield at its widest, as the last steps of the scripts leave it, and a little
    // wider, as what sticks out of the world when it is measured makes it.
    const double rightEnd = kWidth - world.width() - 12;
    std::vector<double> xs;
    for (double x = 0; x > rightEnd; x -= kWidth) xs.push_back(x);
    xs.push_back(rightEnd);
    std::vector<std::pair<std::string, double>> heights = {{"as it starts", world.y()}};
    if (const auto& follow = level->config.hooks.follow)
        heights.push_back({"at the lowest follow", follow->anchor - follow->limit});
    for (const auto& [height, y] : heights) {
        for (const double x : xs) {
            SCOPED_TRACE("world at " + std::to_string(x) + ", " + height);
            world.setPosition(x, y);
            const Picture picture(*app);
            ASSERT_TRUE(picture.ok());
            EXPECT_EQ(keyPixels(picture), "") << "the shell shows through";
        }
    }
}

TEST_P(LevelPictures, ScrollingOverTheGroundsJoinsLeavesNoLine) {
    pf::DisplayObject& world = *level->myBackground;
    // Where one block ends and the next begins, at the same top: joins of ground pieces.
    std::vector<double> joins;
    std::vector<pf::Rect> blocks;
    for (const auto& child : level->myBackground->children())
        if (child->name().rfind("block_", 0) == 0) blocks.push_back(child->getBounds(&world));
    for (const pf::Rect& a : blocks)
        for (const pf::Rect& b : blocks)
            if (std::abs(a.right - b.left) < 1 && std::abs(a.top - b.top) < 1 &&
                a.bottom > a.top + 100)
                joins.push_back(a.right);
    std::sort(joins.begin(), joins.end());
    joins.resize(std::min<size_t>(joins.size(), 4));
    for (const double join : joins) {
        // The join at fractional columns right of a whole piece's width, so that the pieces
        // left of it start on the stage.
        for (int step = 0; step < 12; ++step) {
            const double x = 1100.0 - join + step * 37.77 + step * 0.0917;
            SCOPED_TRACE("join at " + std::to_string(join) + ", world x " + std::to_string(x));
            world.setX(x);
            const Picture picture(*app);
            ASSERT_TRUE(picture.ok());
            EXPECT_EQ(seamNear(picture, static_cast<int>(join + x)), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelPictures, ::testing::Range(1, 21));

}  // namespace
