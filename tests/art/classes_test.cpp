// Clip classes registered for symbols: create() uses them, nested instances too.
#include <gtest/gtest.h>

#include "platform/art/library.h"
#include "tests/art/fixture_files.h"

namespace {

// A clip with code, as a game class would be: it builds itself and binds its children.
class Blinker : public pf::Clip {
  public:
    // The clip fills itself with build(). Calling create() here would run the registered maker,
    // and so this constructor, over again.
    explicit Blinker(const pf::art::Library& lib) {
        lib.build(*this, "blinkerMc");
        // The child exists only after build(), so the lookup has to follow it. The pointer does
        // not own the eye.
        eye = getChildByName("eye");
    }
    pf::DisplayObject* eye = nullptr;
};

TEST(Classes, CreateUsesTheRegisteredClass) {
    auto lib = art_test::fixtureLibrary();
    // The maker holds the library by reference, so the library must outlive every create() that
    // uses it.
    lib.registerClass("blinkerMc", [&lib] { return std::make_shared<Blinker>(lib); });
    auto clip = lib.create("blinkerMc");
    auto* blinker = dynamic_cast<Blinker*>(clip.get());
    ASSERT_NE(blinker, nullptr);
    EXPECT_NE(blinker->eye, nullptr);
    EXPECT_EQ(blinker->totalFrames(), 4);
}

TEST(Classes, NestedInstanceGetsItsClass) {
    auto lib = art_test::fixtureLibrary();
    lib.registerClass("blinkerMc", [&lib] { return std::make_shared<Blinker>(lib); });
    auto figure = lib.create("figureMc");
    auto* face = figure->childAs<Blinker>("face");
    ASSERT_NE(face, nullptr);
    // The position comes from the layer in the figure's symbol; Blinker sets none itself.
    EXPECT_EQ(face->x(), 5);
    EXPECT_EQ(face->y(), -70);
    EXPECT_EQ(face->parent(), figure.get());
}

TEST(Classes, UnregisteredSymbolMakesAPlainClip) {
    auto lib = art_test::fixtureLibrary();
    lib.registerClass("blinkerMc", [&lib] { return std::make_shared<Blinker>(lib); });
    lib.unregisterClass("blinkerMc");
    auto figure = lib.create("figureMc");
    // The child is still there under its name, but childAs gives null because it is no Blinker.
    EXPECT_EQ(figure->childAs<Blinker>("face"), nullptr);
    EXPECT_NE(figure->childAs<pf::Clip>("face"), nullptr);
}

// The maker alone would succeed here, so the error shows that registering a class does not define
// a symbol.
TEST(Classes, RegisteredButUnknownSymbolStillFails) {
    pf::art::Library lib = art_test::fixtureLibrary();
    lib.registerClass("ghostlyMc", [] { return std::make_shared<pf::Clip>(); });
    EXPECT_THROW(lib.create("ghostlyMc"), pf::art::ArtError);
}

TEST(Classes, EmptySymbolIsAnEmptyMarker) {
    auto lib = art_test::fixtureLibrary();
    auto marker = lib.create("markerMc");
    EXPECT_EQ(marker->numChildren(), 0);
    EXPECT_EQ(marker->width(), 0);
    // Even a symbol without content has one frame.
    EXPECT_EQ(marker->totalFrames(), 1);
}

}  // namespace
