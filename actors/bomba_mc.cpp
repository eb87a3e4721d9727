#include "actors/bomba_mc.h"

#include <string>
#include <vector>

#include "actors/arena.h"
#include "platform/art/library.h"
#include "platform/event.h"
#include "platform/name.h"

namespace commando {
namespace {

constexpr int kThrowForce = 30;
// Gravity takes hold once the bomb has slowed to this.
constexpr int kFallForce = 25;
// A bomb under a block slides down it this fast.
constexpr int kSlide = 10;
// The record's default, for a bomb made before any level wrote its count.
constexpr int kDefaultBlocks = 29;

// "block_1", "block_2" ... made once for every bomb: a bomb looks each up every frame.
const pf::Name& blockName(int n) {
    static std::vector<pf::Name> names;
    while (static_cast<int>(names.size()) < n) {
        names.emplace_back("block_" + std::to_string(names.size() + 1));
    }
    return names[n - 1];
}

}  // namespace

bombaMc::bombaMc() : sharedData(pf::SharedObject::getLocal("vornData", "/")) {
    pf::art::library().build(*this, "bombaMc");
    total_block = static_cast<int>(sharedData->getInt("blockNo", kDefaultBlocks));
    addEventListener(pf::ev::addedToStage, "add", [this](pf::Event&) { add(); });
    addEventListener(pf::ev::removedFromStage, "remove", [this](pf::Event&) { remove(); });
}

void bombaMc::add() {
    auto* arena = dynamic_cast<Arena*>(root());
    if (!arena || !arena->arenaWorld()) return;
    myBackground = arena->arenaWorld();
    force = kThrowForce;
    gravity = 0;
    range = 0;
    grounded = false;
    onFrame("update", [this] { update(); });
}

void bombaMc::remove() {
    offFrame("update");
    removeEventListener(pf::ev::addedToStage, "add");
    removeEventListener(pf::ev::removedFromStage, "remove");
}

void bombaMc::update() {
    if (force > 0) --force;
    if (force == kFallForce) gravityAllow = true;
    setY(y() + gravity);
    if (!grounded && gravityAllow) {
        ++gravity;
    } else {
        gravity = 0;
    }
    // Each block decides `grounded` afresh, so it ends true only on the last block tested.
    for (sayi_block = 1; sayi_block <= total_block; ++sayi_block) {
        my_blocks = myBackground->getChildByName(blockName(sayi_block));
        if (!my_blocks) continue;
        const bool touching = hitTestObject(*my_blocks);
        if (touching && my_blocks->y() > y()) {
            setY(my_blocks->y() - height() / 2);
            force = 0;
            gravity = 0;
            grounded = true;
        } else if (touching && my_blocks->y() < y()) {
            force = 0;
            gravity = kSlide;
        } else {
            grounded = false;
        }
    }
}

}  // namespace commando
