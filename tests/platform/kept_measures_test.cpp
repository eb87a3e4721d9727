// Matrices, bounds and name lookups kept between queries: after any change they are, to the
// last bit, what a fresh walk of the tree gives.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "tests/support/app_fixture.h"
#include "tests/support/shapes.h"

namespace {

using testing_support::AppTest;
using testing_support::rect;

// Comparing bit patterns tells 0.0 from -0.0, which == would call equal, and lets no rounding
// difference pass.
uint64_t bits(double v) {
    return std::bit_cast<uint64_t>(v);
}

// The walk as it was before anything was kept: sine and cosine per query, the chain
// multiplied innermost first, a leaf's matrix built down from the queried object.
pf::Matrix freshLocal(const pf::DisplayObject& o) {
    return pf::Matrix::transform(o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation());
}
pf::Matrix freshConcatenated(const pf::DisplayObject& o) {
    pf::Matrix m = freshLocal(o);
    // Parents multiply from the left, nearest first. Floating-point products are not associative,
    // so grouping the chain another way could change the last bits and fail the comparison.
    for (const pf::DisplayObject* p = o.parent(); p; p = p->parent()) m = freshLocal(*p) * m;
    return m;
}
// Each object's own content is mapped straight into the target space by its full matrix. Mapping a
// child's finished box instead would put a box around a box, which grows too large under rotation.
// Timeline-absent children are skipped with all below them; hidden ones are not.
pf::Rect freshBounds(const pf::DisplayObject& o, const pf::Matrix& m) {
    pf::Rect r = m.apply(o.contentBounds());
    if (const auto* c = dynamic_cast<const pf::Container*>(&o))
        for (const auto& child : c->children())
            if (!child->timelineAbsent()) r.add(freshBounds(*child, m * freshLocal(*child)));
    return r;
}
// Looks at direct children only, in child order, so the first of two equal names wins. The changes
// that rename the box and the leg produce such twins.
pf::DisplayObject* freshChildByName(const pf::Container& c, const std::string& name) {
    for (const auto& child : c.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

std::vector<uint64_t> bitsOf(const pf::Matrix& m) {
    return {bits(m.a), bits(m.b), bits(m.c), bits(m.d), bits(m.tx), bits(m.ty)};
}
std::vector<uint64_t> bitsOf(const pf::Rect& r) {
    return {bits(r.left), bits(r.top), bits(r.right), bits(r.bottom)};
}

// Lists an object before its children and includes absent ones, so these are checked as well.
void collect(pf::DisplayObject& o, std::vector<pf::DisplayObject*>& out) {
    out.push_back(&o);
    if (const auto* c = o.asContainer())
        for (const auto& child : c->children()) collect(*child, out);
}

// Every measure of every object under `top`, kept against fresh; `space` is one more
// measuring space besides the top of the tree.
void expectFresh(pf::DisplayObject& top, const pf::DisplayObject& space, const std::string& what) {
    std::vector<pf::DisplayObject*> all;
    collect(top, all);
    for (const pf::DisplayObject* o : all) {
        const std::string where = what + ": " + o->name();
        const pf::Matrix m = freshConcatenated(*o);
        EXPECT_EQ(bitsOf(o->localMatrix()), bitsOf(freshLocal(*o))) << where;
        EXPECT_EQ(bitsOf(o->concatenatedMatrix()), bitsOf(m)) << where;
        EXPECT_EQ(bitsOf(o->getBounds(nullptr)), bitsOf(freshBounds(*o, m))) << where;
        // Goes from the object up to the top of the tree and from there down into space, which
        // therefore need not be an ancestor.
        const pf::Matrix toSpace = freshConcatenated(space).inverse() * m;
        EXPECT_EQ(bitsOf(o->getBounds(&space)), bitsOf(freshBounds(*o, toSpace))) << where;
        // Width and height are those of the box in the parent's space, so only the object's own
        // matrix goes in.
        const pf::Rect inParent = freshBounds(*o, freshLocal(*o));
        EXPECT_EQ(bits(o->width()), bits(inParent.width())) << where;
        EXPECT_EQ(bits(o->height()), bits(inParent.height())) << where;
        if (const auto* c = o->asContainer()) {
            // Each container is asked for the names of the whole tree, so a lookup must also
            // answer null for names that live elsewhere.
            for (const pf::DisplayObject* n : all) {
                EXPECT_EQ(c->getChildByName(n->name()), freshChildByName(*c, n->name()))
                    << where << " finding " << n->name();
            }
        }
    }
}

using KeptMeasuresTest = AppTest;

TEST_F(KeptMeasuresTest, EveryChangeGivesWhatAFreshWalkGives) {
    struct Tree {
        std::shared_ptr<pf::Container> world, other;
        std::shared_ptr<pf::Clip> figure, effect;
        std::shared_ptr<pf::Container> arm;
        std::shared_ptr<pf::Shape> hand, leg, box, spare, flash, nothing;
        std::shared_ptr<pf::TextField> label;
    };
    auto build = [this] {
        Tree t;
        t.world = std::make_shared<pf::Container>();
        t.world->setName("world");
        // Uneven fractions make the products round, so a chain multiplied in another order can
        // show in the last bits.
        t.world->setPosition(-312.7, 41.3);
        t.other = std::make_shared<pf::Container>();
        t.other->setName("other");
        t.other->setPosition(55.5, -7.25);
        t.other->setRotation(-12.5);
        t.figure = std::make_shared<pf::Clip>();
        t.figure->setName("figure");
        t.figure->setTotalFrames(3);
        t.figure->stop();
        t.figure->setPosition(600.1, 500.3);
        t.figure->setScaleX(-1);
        t.arm = std::make_shared<pf::Container>();
        t.arm->setName("arm");
        t.arm->setRotation(27.3);
        t.arm->setPosition(3.3, -40.7);
        t.hand = rect(-2.5, -1.25, 17.1, 3.3);
        t.hand->setName("hand");
        t.hand->setRotation(-61);
        t.leg = rect(-40, 0, 20, 95.5);  // reaches past the others
        t.leg->setName("leg");
        t.box = rect(0, 0, 30, 60);
        t.box->setName("box");
        t.label = std::make_shared<pf::TextField>();
        t.label->setName("label");
        t.label->text = "12";
        t.label->setRotation(90);
        t.arm->addChild(t.hand);
        t.other->addChild(t.label);  // text keeps only the other from being cached
        t.figure->addChild(t.arm);
        t.figure->addChild(t.leg);
        t.figure->addChild(t.box);
        t.spare = rect(1, 2, 3, 4);  // keeps its default name
        t.figure->addChild(t.spare);
        // One entry for each of the figure's three frames: the leg is placed on the first, moved,
        // scaled and turned by 8 on the second, and absent on the third.
        t.figure->addTrack(t.leg.get(), {{true, 0, 10}, {true, 4.5, 12, 1, 0.9, 8}, {false}});
        // Posed past a half turn, then back to a minus-zero turn.
        t.figure->addTrack(t.spare.get(),
                           {{true, 1, 2}, {true, 1, 2, -1, 1, 190}, {true, 1, 2, 1, 1, -0.0}});
        // A spent effect: on its last frame it shows nothing, so it measures as nothing.
        t.effect = std::make_shared<pf::Clip>();
        t.effect->setName("effect");
        t.effect->setTotalFrames(2);
        t.effect->setPosition(-250.5, 3000.75);
        t.flash = rect(-10, -10, 400, 20);
        t.flash->setName("flash");
        t.nothing = std::make_shared<pf::Shape>();
        t.nothing->setName("nothing");
        t.effect->addChild(t.flash);
        t.effect->addChild(t.nothing);
        t.effect->addTrack(t.flash.get(), {{true, 0, 0, 1, 1, 30}, {false}});
        // Frame 2 has no flash, and the other child holds no drawing, so the effect adds nothing
        // to the world's box until a change brings something back.
        t.effect->gotoAndStop(2);
        t.world->addChild(t.figure);
        t.world->addChild(t.effect);
        t.world->addChild(t.other);
        stage().addChild(t.world);
        return t;
    };
    // The rows touch what kept values can depend on: position, scale, turn, parent, child order,
    // frame, drawing, text and name. Some are easy to miss: x going from 0 to -0.0 is equal under
    // == but not in bits, and the label's text is assigned to a member, without a setter call.
    const std::vector<std::pair<const char*, std::function<void(Tree&)>>> changes = {
        {"world moved", [](Tree& t) { t.world->setX(-977.03); }},
        {"world scaled", [](Tree& t) { t.world->setScaleY(1.7); }},
        {"world moved up", [](Tree& t) { t.world->setY(-1234.56); }},
        {"world moved while the leg is posed",
         [](Tree& t) {
             // No query falls between the two steps, so the leg gets its new pose while the
             // world's move is still unmeasured. Both have to show in the next answer.
             t.world->setX(-5000.125);
             t.figure->gotoAndStop(2);
         }},
        {"figure turned", [](Tree& t) { t.figure->setRotation(-33.3); }},
        {"figure faces the other way", [](Tree& t) { t.figure->setScaleX(1); }},
        {"arm aimed", [](Tree& t) { t.arm->setRotation(190); }},
        {"hand scaled", [](Tree& t) { t.hand->setScaleX(2.25); }},
        {"zero turned to minus zero", [](Tree& t) { t.box->setX(-0.0); }},
        {"arm taken to the other", [](Tree& t) { t.other->addChild(t.arm); }},
        {"figure taken off the world", [](Tree& t) { t.world->removeChild(t.figure.get()); }},
        {"leg removed", [](Tree& t) { t.figure->removeChild(t.leg.get()); }},
        {"box put first", [](Tree& t) { t.figure->setChildIndex(t.box.get(), 0); }},
        {"frame with a moved leg", [](Tree& t) { t.figure->gotoAndStop(2); }},
        {"frame without the leg", [](Tree& t) { t.figure->gotoAndStop(3); }},
        {"box drawn anew",
         [](Tree& t) { t.box->setPrimitives(rect(-5, -80, 90, 10)->primitives()); }},
        {"box drawn larger",
         [](Tree& t) { t.box->addPrimitive(rect(0, 0, 300, 2)->primitives()[0]); }},
        {"text lengthened", [](Tree& t) { t.label->text = "123456789"; }},
        {"box renamed as the leg", [](Tree& t) { t.box->setName("leg"); }},
        {"leg renamed as the box", [](Tree& t) { t.leg->setName("box"); }},
        {"a default name taken", [](Tree& t) { t.box->setName(t.spare->name()); }},
        {"spent effect shows again", [](Tree& t) { t.effect->gotoAndStop(1); }},
        {"spent effect moved", [](Tree& t) { t.effect->setY(-4000.5); }},
        {"spent effect moved, then shows again",
         [](Tree& t) {
             t.effect->setX(77.7);
             // The result is dropped, but the query lets measures be kept after the move and
             // before the effect shows. The effect is still empty here, and its move to 77.7 must
             // not be lost when the next step brings the flash back.
             t.world->height();
             t.effect->gotoAndStop(1);
         }},
        {"empty shape in the spent effect drawn",
         [](Tree& t) { t.nothing->addPrimitive(rect(5, 5, 10, 5000)->primitives()[0]); }},
        {"spent effect given a shape", [](Tree& t) { t.effect->addChild(rect(0, 0, 1, 1)); }},
        {"empty shape taken into the figure", [](Tree& t) { t.figure->addChild(t.nothing); }},
        {"flash taken out of the spent effect", [](Tree& t) { t.other->addChild(t.flash); }},
    };
    for (const auto& [what, change] : changes) {
        Tree t = build();
        for (const char* step : {"before", what}) {
            // step holds the very pointer in what, so comparing addresses is enough, and the
            // "before" round runs unchanged. That round also fills the kept values; without it the
            // change would meet nothing that could go stale.
            if (step == what) change(t);
            // Asked twice: the second answer comes from what was kept.
            expectFresh(*t.world, *t.other, step);
            expectFresh(*t.world, *t.other, step);
            // The figure is checked as a top of its own too, because one change takes it off the
            // world, where the calls above no longer reach it.
            expectFresh(*t.figure, *t.arm, step);
        }
        // Leaves the next tree alone on the stage.
        stage().removeChildren();
    }
}

}  // namespace
