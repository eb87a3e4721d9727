#include "tools/autoplay/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace autoplay {
namespace {

using Kind = pf::ScriptEvent::Kind;

// The pointer is held this far from the joystick's centre: beyond the knob's reach, so
// every hold walks and aims at full strength.
constexpr double kStickReach = 60;
// Rotation units per radian: the game turns a rotation into radians by 3/180.
constexpr double kUnitsPerRadian = 60;
constexpr double kKnob = 30;
// The rifle's reach, up and down, in rotation units, kept a little inside its limits.
constexpr double kAimUp = -29.5;
constexpr double kAimDown = 19.5;
// Where the rifle turns, from the commando's origin (facing right).
constexpr double kPivotBack = 25;
constexpr double kPivotDown = 25;
// A bullet is gone about this far from the commando.
constexpr double kReach = 880;
constexpr double kFar = 760;
// The helicopter hovers 300 above him: closer than this it cannot be shot from below.
constexpr double kHeliClose = 480;
// The won panel has dropped in by then.
constexpr long kPanelFrames = 130;

double sign(double v) { return v < 0 ? -1 : 1; }

// The rifle rotation that points from his rifle's pivot at the target, facing its way.
double aimAt(const Sight& s, pf::Point target) {
    const double dir = sign(target.x - s.x);
    const double px = s.x - kPivotBack * dir;
    const double py = s.y + kPivotDown;
    return std::atan2(target.y - py, std::abs(target.x - px)) * kUnitsPerRadian;
}

bool crosses(const pf::Rect& r, pf::Point a, pf::Point b) {
    // Samples are enough: blocks are far wider than the step.
    for (int i = 1; i < 20; ++i) {
        const double t = i / 20.0;
        const double x = a.x + (b.x - a.x) * t;
        const double y = a.y + (b.y - a.y) * t;
        if (x > r.left && x < r.right && y > r.top && y < r.bottom) return true;
    }
    return false;
}

bool lineBlocked(const Sight& s, pf::Point target) {
    const pf::Point from{s.x + 120 * sign(target.x - s.x), s.y + kPivotDown};
    return std::any_of(s.blocks.begin(), s.blocks.end(),
                       [&](const pf::Rect& r) { return crosses(r, from, target); });
}

double keepOff(const Enemy& e) {
    switch (e.threat) {
        case Threat::melee:
            return 330;
        case Threat::flame:
            return 540;
        case Threat::stationary:
            return e.symbol == "kilicliSabMc" ? 300 : 200;
        case Threat::gunman:
            return 240;
    }
    return 250;
}

}  // namespace

std::vector<pf::ScriptEvent> Player::decide(long frame, const Sight& s) {
    frame_ = frame;
    std::vector<pf::ScriptEvent> out;
    if (s.won) {
        release(out);
        if (wonAt_ < 0) wonAt_ = frame;
        if (!tappedNext_ && s.nextLevel && frame - wonAt_ > kPanelFrames) {
            out.push_back({frame, Kind::tap, std::round(s.nextLevel->x),
                           std::round(s.nextLevel->y), 0, 0});
            tappedNext_ = true;
        }
        return out;
    }
    if (s.lost) {
        release(out);
        return out;
    }

    Intent in = plan(s);
    if (mustDodge(s)) in.jump = true;
    const bool blocked = in.walk != 0 && std::abs(s.x - lastX_) < 1;
    stuck_ = blocked ? stuck_ + 1 : 0;
    if (stuck_ >= 2) in.jump = true;
    lastX_ = s.x;

    stick(s, in, out);
    const bool reloading = s.magazine == 0;
    if (in.shoot && (reloading || frame - lastShot_ >= 2)) {
        out.push_back({frame, Kind::tap, std::round(s.shootButton.x), std::round(s.shootButton.y),
                       0, 0});
        lastShot_ = frame;
    }
    // The second jump only near the top of the first, where it reaches highest.
    const bool secondReady = s.jumpsUsed == 0 || frame - lastJump_ >= 9;
    if (in.jump && s.canJump && secondReady && frame - lastJump_ > 3) {
        out.push_back(
            {frame, Kind::tap, std::round(s.jumpButton.x), std::round(s.jumpButton.y), 0, 0});
        lastJump_ = frame;
    }
    return out;
}

Player::Intent Player::plan(const Sight& s) {
    if (s.heli && std::abs(s.heli->x - s.x) < 1100) return fightHeli(s, *s.heli);

    const Enemy* nearest = nullptr;
    for (const Enemy& e : s.enemies) {
        // A perch far above him cannot be reached by his rifle; such a one comes down or is
        // called off by the script.
        if (e.body.y < s.y - 420) continue;
        if (!nearest || std::abs(e.body.x - s.x) < std::abs(nearest->body.x - s.x)) nearest = &e;
    }
    if (nearest && std::abs(nearest->body.x - s.x) < 1100) return fight(s, *nearest);

    Intent in;
    for (const pf::Rect& lever : s.switches) {
        const pf::Point c{(lever.left + lever.right) / 2, s.y + kPivotDown};
        const double dx = c.x - s.x;
        if (dx > 0 && dx < kReach - 100 && !lineBlocked(s, c)) {
            in.facing = 1;
            in.shoot = s.facing > 0;
            return in;
        }
    }
    for (const pf::Rect& barrel : s.barrels) {
        const pf::Point c{(barrel.left + barrel.right) / 2, (barrel.top + barrel.bottom) / 2};
        const double dx = c.x - s.x;
        if (dx > 280 && dx < 700 && std::abs(c.y - s.y) < 120 && !lineBlocked(s, c)) {
            in.facing = 1;
            in.shoot = s.facing > 0;
            return in;
        }
    }
    if (s.card) {
        const double dx = s.card->x - s.x;
        if (std::abs(dx) > 10) in.walk = static_cast<int>(sign(dx));
        if (std::abs(dx) < 60 && s.card->y < s.y - 60) in.jump = true;
        return in;
    }
    if (s.doorX && s.x > *s.doorX - 420) {
        in.facing = 1;
        return in;
    }
    if (nearest) {
        in.walk = static_cast<int>(sign(nearest->body.x - s.x));
        return in;
    }
    if (s.x < s.limit - 40) in.walk = 1;
    return in;
}

Player::Intent Player::fight(const Sight& s, const Enemy& e) {
    Intent in;
    const double dx = e.body.x - s.x;
    const double dist = std::abs(dx);
    const double dir = sign(dx);
    const double aim = std::clamp(aimAt(s, e.body), kAimUp, kAimDown);
    const bool atWall = (dir > 0 && s.x < 120) || (dir < 0 && s.x > s.limit - 120);
    if (dist < keepOff(e) && !atWall) {
        in.walk = static_cast<int>(-dir);
        return in;
    }
    if (dist > kFar || lineBlocked(s, e.body)) {
        in.walk = static_cast<int>(dir);
        in.shoot = s.facing == dir && dist < kReach && std::abs(aim) < 6;
        return in;
    }
    in.facing = dir;
    if (std::abs(aim) > 4) in.aim = aim;
    in.shoot = s.facing == dir;
    return in;
}

Player::Intent Player::fightHeli(const Sight& s, pf::Point heli) {
    Intent in;
    const double dx = heli.x - s.x;
    const double dir = sign(dx);
    const double aim = aimAt(s, heli);
    if (std::abs(dx) < kHeliClose || aim < kAimUp) {
        // Out from under it, toward the side with room.
        double away = -dir;
        if ((away < 0 && s.x < 300) || (away > 0 && s.x > s.limit - 300)) away = dir;
        in.walk = static_cast<int>(away);
        return in;
    }
    in.facing = dir;
    in.aim = std::clamp(aim, kAimUp, kAimDown);
    in.shoot = s.facing == dir;
    return in;
}

bool Player::mustDodge(const Sight& s) {
    bool dodge = false;
    std::map<const void*, pf::Point> now;
    for (const Shot& shot : s.enemyShots) {
        now[shot.id] = shot.at;
        auto seen = shotsSeen_.find(shot.id);
        if (seen == shotsSeen_.end()) continue;
        const double vx = shot.at.x - seen->second.x;
        if (std::abs(vx) < 5) continue;
        const double gap = shot.at.x - s.x;
        const bool coming = gap * vx < 0;
        const double frames = std::abs(gap) / std::abs(vx);
        const bool atBody = shot.at.y > s.y - 130 && shot.at.y < s.y + 100;
        if (coming && atBody && frames < 8 && frames > 1) dodge = true;
    }
    shotsSeen_ = std::move(now);
    return dodge && s.standing;
}

void Player::stick(const Sight& s, const Intent& in, std::vector<pf::ScriptEvent>& out) {
    const pf::Point c = s.joystick;
    if (in.walk != 0) {
        press(c.x + kStickReach * in.walk, c.y + (in.walk < 0 ? 1 : 0), out);
        return;
    }
    const double facing = in.facing != 0 ? in.facing : s.facing;
    if (facing != s.facing) {
        // One step that way turns him.
        press(c.x + kStickReach * facing, c.y + (facing < 0 ? 1 : 0), out);
        return;
    }
    if (in.aim) {
        const double k = std::clamp(*in.aim / kKnob, -1.0, 1.0);
        double radians = std::asin(k);
        if (facing < 0) radians = (k <= 0 ? -std::numbers::pi : std::numbers::pi) - radians;
        press(c.x + kStickReach * std::cos(radians), c.y + kStickReach * std::sin(radians), out);
        return;
    }
    release(out);
}

void Player::press(double x, double y, std::vector<pf::ScriptEvent>& out) {
    const pf::Point p{std::round(x), std::round(y)};
    if (!held_) {
        out.push_back({frame_, Kind::down, p.x, p.y, 0, 0});
    } else if (p.x != pointer_.x || p.y != pointer_.y) {
        out.push_back({frame_, Kind::move, p.x, p.y, 0, 0});
    }
    held_ = true;
    pointer_ = p;
}

void Player::release(std::vector<pf::ScriptEvent>& out) {
    if (!held_) return;
    out.push_back({frame_, Kind::up, pointer_.x, pointer_.y, 0, 0});
    held_ = false;
}

}  // namespace autoplay
