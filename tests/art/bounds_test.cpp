// Bounds of built clips: collision boxes are not drawn but count, strokes widen the art.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "platform/shape.h"
#include "tests/art/fixture_files.h"

namespace {

TEST(Bounds, CollisionBoxesCountButAreNotDrawn) {
    auto lib = art_test::fixtureLibrary();
    auto figure = lib.create("figureMc");
    auto* ghost = figure->childAs<pf::Shape>("ghost");
    auto* feet = figure->childAs<pf::Shape>("ghostBottom");
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(feet, nullptr);
    EXPECT_FALSE(ghost->drawn);
    EXPECT_FALSE(feet->drawn);
    EXPECT_TRUE(figure->childAs<pf::Shape>("body")->drawn);

    EXPECT_DOUBLE_EQ(ghost->x(), 0);
    EXPECT_DOUBLE_EQ(ghost->width(), 80);
    EXPECT_DOUBLE_EQ(feet->height(), 200);
    // The feet box reaches lowest (120), the body's stroke furthest left (-35), the ghost
    // furthest up (-100) and right (60).
    const pf::Rect b = figure->getBounds(figure.get());
    EXPECT_DOUBLE_EQ(b.left, -35);
    EXPECT_DOUBLE_EQ(b.right, 60);
    EXPECT_DOUBLE_EQ(b.top, -100);
    EXPECT_DOUBLE_EQ(b.bottom, 120);
}

TEST(Bounds, MirroredFigureKeepsItsBoxesOwnMeasures) {
    auto lib = art_test::fixtureLibrary();
    auto figure = lib.create("figureMc");
    figure->setPosition(1000, 500);
    figure->setScaleX(-1);
    auto* ghost = figure->getChildByName("ghost");
    EXPECT_DOUBLE_EQ(ghost->width(), 80);
    const pf::Rect stage = ghost->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(stage.left, 940);
    EXPECT_DOUBLE_EQ(stage.right, 1020);
}

}  // namespace
