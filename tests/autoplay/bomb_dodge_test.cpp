// The scripted player keeps out of where a thrown bomb can still go off: out of the stretch
// it may yet fly and burst over, walking to its nearer end, and not into it; without the
// strategy's word he walks on regardless.
#include <gtest/gtest.h>

#include <vector>

#include "tools/autoplay/player.h"

namespace autoplay_testing {
namespace {

using autoplay::Bomb;
using autoplay::Sight;
using Kind = pf::ScriptEvent::Kind;

constexpr double kStickX = 230;

Sight onFloorAt(double x, std::vector<Bomb> bombs) {
    Sight s;
    s.x = x;
    s.y = 600;
    s.standing = true;
    s.limit = 10000;
    s.joystick = {kStickX, 700};
    s.bombs = std::move(bombs);
    return s;
}

// -1, +1: the stick held that way; 0: not held.
int walkOf(const std::vector<pf::ScriptEvent>& out) {
    for (const auto& e : out) {
        if (e.kind == Kind::down || e.kind == Kind::move) return e.x < kStickX ? -1 : 1;
    }
    return 0;
}

struct Case {
    const char* what;
    double x;
    Bomb bomb;
    int walk;
};

TEST(BombDodge, OutOfWhereABombCanGoOffAndNotIntoIt) {
    const int bomb = 0;
    const Case cases[] = {
        // Just thrown at him from 300 ahead: it flies over him, so back he goes.
        {"flying at him", 1000, {&bomb, {1300, 600}, 30, 0}, -1},
        // Lying 200 ahead of him, about to go off: back.
        {"lying near ahead", 1000, {&bomb, {1200, 600}, 0, 25}, -1},
        // Lying 200 behind him: on, away from it.
        {"lying near behind", 1000, {&bomb, {800, 600}, 0, 25}, 1},
        // Lying 280 ahead: a step on would take him into its reach, so he waits.
        {"lying beyond reach", 1000, {&bomb, {1280, 600}, 0, 25}, 0},
        // Lying far ahead: he walks on.
        {"lying far ahead", 1000, {&bomb, {2000, 600}, 0, 25}, 1},
    };
    for (const Case& c : cases) {
        autoplay::Player player(autoplay::Strategy{.level = "bolum_16", .dodgeBombs = true});
        EXPECT_EQ(walkOf(player.decide(10, onFloorAt(c.x, {c.bomb}))), c.walk) << c.what;
    }
}

TEST(BombDodge, OnlyWhereTheStrategySaysSo) {
    const int bomb = 0;
    autoplay::Player player(autoplay::Strategy{.level = "bolum_01"});
    EXPECT_EQ(walkOf(player.decide(10, onFloorAt(1000, {{&bomb, {1200, 600}, 0, 25}}))), 1);
}

}  // namespace
}  // namespace autoplay_testing
