// An hour of the endless mode gathers nothing: the commando falls early and the start set's
// riflemen shoot on at him for the rest of the hour, every shot with its muzzle flash.
#include <vector>

#include "actors/actor.h"

#include "tests/endless/endless_fixture.h"

namespace endless_testing {
namespace {

long nodes(const pf::DisplayObject& o) {
    long n = 1;
    if (const auto* c = dynamic_cast<const pf::Container*>(&o))
        for (const auto& child : c->children()) n += nodes(*child);
    return n;
}

TEST_F(EndlessTest, AnHourOfShootingKeepsTheDisplayTreeItsSize) {
    constexpr int kStretch = 10800;  // six minutes
    std::vector<long> sizes;
    for (int i = 0; i < 10; ++i) {
        ticks(kStretch);
        sizes.push_back(nodes(stage()));
    }
    bool shooting = false;
    for (Figure* f : enemies()) {
        const auto* actor = dynamic_cast<commando::Actor*>(f);
        shooting = shooting || (actor && actor->spare);
    }
    ASSERT_TRUE(shooting);
    // Bullets and flashes in flight come and go; nothing piles up.
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LE(sizes[i], sizes.front() + 8) << "after " << (i + 1) * kStretch << " frames";
}

}  // namespace
}  // namespace endless_testing
