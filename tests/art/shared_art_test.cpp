// Clips built from one symbol share its geometry and poses, yet each is its own: a change
// to one instance reaches none of the others.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "platform/shape.h"
#include "tests/art/fixture_files.h"

namespace {

TEST(SharedArt, AShapeGivenAPrimitiveLeavesItsSiblingsAsDrawn) {
    auto lib = art_test::fixtureLibrary();
    auto first = lib.create("figureMc");
    auto second = lib.create("figureMc");
    auto* body = first->childAs<pf::Shape>("body");
    auto* other = second->childAs<pf::Shape>("body");
    ASSERT_EQ(body->sharedPrimitives(), other->sharedPrimitives());
    const double height = other->height();

    pf::Primitive below;
    below.y = 90;
    below.w = 60;
    below.h = 500;
    body->addPrimitive(below);
    body->addPrimitive(below);  // grown in place now that it is its own
    EXPECT_EQ(body->primitives().size(), 3u);
    EXPECT_GT(body->height(), 500);

    EXPECT_EQ(other->primitives().size(), 1u);
    EXPECT_DOUBLE_EQ(other->height(), height);
    auto later = lib.create("figureMc");
    EXPECT_EQ(later->childAs<pf::Shape>("body")->primitives().size(), 1u);
    EXPECT_EQ(later->childAs<pf::Shape>("body")->sharedPrimitives(), other->sharedPrimitives());
}

TEST(SharedArt, InstancesOfOneTimelineKeepTheirOwnFrames) {
    auto lib = art_test::fixtureLibrary();
    auto a = lib.create("moverMc");
    auto b = lib.create("moverMc");
    a->gotoAndStop(5);
    b->gotoAndStop(9);
    EXPECT_DOUBLE_EQ(a->getChildByName("ball")->x(), 100);
    EXPECT_DOUBLE_EQ(b->getChildByName("ball")->x(), 200);
    EXPECT_DOUBLE_EQ(a->getChildByName("ball")->alpha(), 0.5);
    a->gotoAndStop(6);
    EXPECT_FALSE(a->getChildByName("flag")->timelineAbsent());
    EXPECT_TRUE(b->getChildByName("flag")->timelineAbsent());
}

}  // namespace
