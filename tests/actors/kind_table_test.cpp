// The table of enemy kinds: each row's symbol makes the row's class, and the endless spawner
// finds one kind for each of its nine draws.
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "actors/kind.h"
#include "platform/art/library.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::KindRow;

TEST_F(ActorTest, EveryKindsSymbolMakesTheClassOfItsRow) {
    arena();
    for (const KindRow& row : commando::kindRows()) {
        SCOPED_TRACE(row.symbol);
        const auto drawn = pf::art::library().create(row.symbol);
        const auto made = row.make();
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*drawn), typeid(*made));
    }
}

TEST(KindTable, TagsKeysAndDrawsNameOneKindEach) {
    std::set<std::string_view> tags;
    std::set<char> keys;
    std::set<int> draws;
    for (const KindRow& row : commando::kindRows()) {
        SCOPED_TRACE(row.symbol);
        EXPECT_TRUE(row.tag.empty() || tags.insert(row.tag).second);
        EXPECT_TRUE(!row.developerKey || keys.insert(row.developerKey).second);
        EXPECT_TRUE(!row.endlessDraw || draws.insert(row.endlessDraw).second);
        EXPECT_TRUE(!row.endlessPoints || row.endlessDraw) << "scores a kind never dropped";
        EXPECT_EQ(commando::rowTagged(row.tag), row.tag.empty() ? nullptr : &row);
    }
    EXPECT_EQ(draws, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(commando::rowTagged("commando"), nullptr);
}

}  // namespace
}  // namespace actors_testing
