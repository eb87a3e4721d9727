#include "tools/autoplay/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "tools/autoplay/grenade_aim.h"
#include "tools/autoplay/rules.h"

namespace autoplay {
namespace {

using Kind = pf::ScriptEvent::Kind;

// The pointer is held this far from the joystick's centre: beyond the knob's reach, so
// every hold walks and aims at full strength.
constexpr double kStickReach = 60;
// Rotation units per radian: the game turns a rotation into radians by 3/180.
constexpr double kUnitsPerRadian = 60;
constexpr double kKnob = 30;
// How steep the stick points while he aims standing (radians).
constexpr double kSteep = 80 * std::numbers::pi / 180;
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
// A bomb's burst reaches about this far from where it goes off, his body included.
constexpr double kBombReach = 270;
// He is at a stand spot when this near it, and stays while this near it facing his foe.
constexpr double kAtSpot = 20;
constexpr double kOffSpot = 60;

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
    const pf::Point from{s.x, s.y + kPivotDown};
    return std::any_of(s.blocks.begin(), s.blocks.end(),
                       [&](const pf::Rect& r) { return crosses(r, from, target); });
}

// A barrel blasts whoever stands within about this of its centre.
constexpr double kBlastReach = 330;

// The nearest visible barrel that a shot at the target would meet, by its distance from him.
std::optional<double> barrelInLine(const Sight& s, pf::Point target) {
    const pf::Point from{s.x, s.y + kPivotDown};
    std::optional<double> nearest;
    for (const pf::Rect& r : s.barrels) {
        if (!crosses(r, from, target)) continue;
        const double d = std::abs((r.left + r.right) / 2 - s.x);
        if (!nearest || d < *nearest) nearest = d;
    }
    return nearest;
}

double keepOff(const Enemy& e) {
    switch (e.threat) {
        case Threat::melee:
            return 330;
        case Threat::flame:
            // Coming down, his flame sweeps over whoever stands before him.
            return e.falling ? 760 : 700;
        case Threat::stationary:
            if (e.symbol == "bomberTerrorMc") return 640;  // beyond where its bombs come down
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
            out.push_back(
                {frame, Kind::tap, std::round(s.nextLevel->x), std::round(s.nextLevel->y), 0, 0});
            tappedNext_ = true;
        }
        return out;
    }
    if (s.lost || strategy_.hold) {
        release(out);
        return out;
    }

    // A hold the game has let go of (a tap over the level ends it) is taken up afresh.
    if (held_ && !s.dragging) held_ = false;
    watchPaces(s);
    Intent in = plan(s);
    const Dodge d = dodge(s, in.walk);
    if (d.coming && in.walk != 0) {
        // Wait for it where he stands: it gives the jump more time.
        in.facing = in.walk;
        in.walk = 0;
    }
    if (d.jump) in.jump = true;
    if (strategy_.dodgeBombs) keepFromBombs(s, in);
    if (strategy_.weapon == Weapon::grenades) keepFromGrenades(s, in);
    // Over a pit or a stake he keeps on the way he leapt until he stands again.
    if (s.standing && frame - lastJump_ > 5) leapWay_ = 0;
    if (in.retreat) leapWay_ = 0;
    if (leapWay_ != 0) in.walk = leapWay_;
    if (leap(s, in.walk)) {
        in.jump = true;
        if (s.standing) {
            leapWay_ = in.walk;
            edgeWait_ = 0;
        }
    }
    if (s.locked) {
        // The world re-centres: the joystick is off until it is done.
        in.walk = 0;
        in.facing = 0;
        in.aim.reset();
    }
    const bool blocked = in.walk != 0 && std::abs(s.x - lastX_) < 1;
    stuck_ = blocked ? stuck_ + 1 : 0;
    if (stuck_ >= 2) in.jump = true;
    lastX_ = s.x;

    stick(s, in, out);
    // The launcher throws only on its ready frame, which comes round every twelve: every
    // frame a tap, so that taps two apart do not keep missing it.
    const bool reloading = s.magazine == 0;
    const bool launcher = strategy_.weapon == Weapon::grenades;
    if (in.shoot && (reloading || launcher || frame - lastShot_ >= 2)) {
        out.push_back(
            {frame, Kind::tap, std::round(s.shootButton.x), std::round(s.shootButton.y), 0, 0});
        lastShot_ = frame;
    }
    // The second jump only near the top of the first, where it reaches highest, and never
    // up into a flame.
    const bool flameNear = std::any_of(s.enemies.begin(), s.enemies.end(), [&](const Enemy& e) {
        return e.threat == Threat::flame && std::abs(e.x - s.x) < 700;
    });
    const bool secondReady = s.jumpsUsed == 0 || (frame - lastJump_ >= 9 && !flameNear);
    if (in.jump && s.canJump && secondReady && frame - lastJump_ > 3) {
        out.push_back(
            {frame, Kind::tap, std::round(s.jumpButton.x), std::round(s.jumpButton.y), 0, 0});
        lastJump_ = frame;
    }
    return out;
}

Player::Intent Player::plan(const Sight& s) {
    if (s.heli && std::abs(s.heli->x - s.x) < 1100) return fightHeli(s, *s.heli);

    if (s.standing) groundY_ = s.y;
    const Enemy* nearest = nullptr;
    for (const Enemy& e : s.enemies) {
        // A perch far above where he stands cannot be reached by his rifle; such a one comes
        // down or is called off by the script. One dropping in is met where it lands.
        if (e.body.y < groundY_ - 420 && !e.falling) continue;
        if (!nearest || std::abs(e.body.x - s.x) < std::abs(nearest->body.x - s.x)) nearest = &e;
    }
    const bool engaged = nearest && std::abs(nearest->body.x - s.x) < 1100;
    if (engaged && strategy_.weapon == Weapon::grenades && !fromSpot(s, *nearest)) {
        std::vector<const Enemy*> foes;
        for (const Enemy& e : s.enemies) {
            if (e.body.y < groundY_ - 420 && !e.falling) continue;
            if (std::abs(e.body.x - s.x) < 1100) foes.push_back(&e);
        }
        // The kinds fought first ahead of the rest, each lot nearest first.
        const auto rank = [&](const Enemy* e) {
            const auto& kinds = strategy_.first;
            const bool first = std::find(kinds.begin(), kinds.end(), e->symbol) != kinds.end();
            return std::pair{!first, std::abs(e->body.x - s.x)};
        };
        std::sort(foes.begin(), foes.end(),
                  [&](const Enemy* a, const Enemy* b) { return rank(a) < rank(b); });
        return lobPlan(s, foes);
    }
    if (engaged && std::abs(nearest->body.x - s.x) < keepOff(*nearest)) return fight(s, *nearest);
    if (const Enemy* first = foe(s, nearest); first != nearest) return fight(s, *first);

    // A barrel on his way is shot from beyond its blast, before anything behind it; grenades
    // pass through barrels and never set one off.
    const double way = engaged ? sign(nearest->body.x - s.x) : 1;
    if (strategy_.weapon == Weapon::rifle) {
        if (auto barrel = barrelAhead(s, way)) return *barrel;
    }
    if (engaged) return fight(s, *nearest);

    Intent in;
    for (const pf::Rect& target : s.targets) {
        const pf::Point c{(target.left + target.right) / 2, s.y + kPivotDown};
        const double dx = c.x - s.x;
        if (dx > 0 && dx < kReach - 100 && !lineBlocked(s, c)) {
            in.facing = 1;
            in.shoot = s.facing > 0;
            return in;
        }
    }
    if (s.touch) {
        const double dx = s.touch->x - s.x;
        if (std::abs(dx) > 10) in.walk = static_cast<int>(sign(dx));
        if (std::abs(dx) < 60 && s.touch->y < s.y - 60) in.jump = true;
        return in;
    }
    // On to the right end of the way (a shut door ends it too); there, back for whoever is
    // left behind, or wait facing the door.
    const double end = s.doorX ? *s.doorX - 140 : s.limit;
    if (s.x < end - 300) {
        in.walk = 1;
        return in;
    }
    if (nearest) {
        in.walk = static_cast<int>(sign(nearest->body.x - s.x));
        return in;
    }
    if (s.doorX) {
        in.facing = 1;
    } else if (s.x < s.limit - 40) {
        in.walk = 1;
    }
    return in;
}

// A foe of a kind the strategy fights first, when one is in reach, before the nearest.
const Enemy* Player::foe(const Sight& s, const Enemy* nearest) const {
    const Enemy* first = nullptr;
    for (const Enemy& e : s.enemies) {
        const auto& kinds = strategy_.first;
        if (std::find(kinds.begin(), kinds.end(), e.symbol) == kinds.end()) continue;
        if (std::abs(e.body.x - s.x) >= 1100) continue;
        if (!first || std::abs(e.body.x - s.x) < std::abs(first->body.x - s.x)) first = &e;
    }
    return first ? first : nearest;
}

std::optional<Player::Intent> Player::barrelAhead(const Sight& s, double way) {
    const pf::Rect* nearest = nullptr;
    double nearestGap = 0;
    for (const pf::Rect& barrel : s.barrels) {
        const double gap = ((barrel.left + barrel.right) / 2 - s.x) * way;
        const bool atHisHeight = barrel.top < s.y + 120 && barrel.bottom > s.y - 60;
        const pf::Point c{(barrel.left + barrel.right) / 2, (barrel.top + barrel.bottom) / 2};
        if (gap <= 0 || gap > 720 || !atHisHeight || lineBlocked(s, c)) continue;
        if (!nearest || gap < nearestGap) {
            nearest = &barrel;
            nearestGap = gap;
        }
    }
    if (!nearest) return std::nullopt;
    Intent in;
    // Once too near, well back: turning to shoot takes him a step closer again.
    backingFromBarrel_ = nearestGap < (backingFromBarrel_ ? kBlastReach + 90 : kBlastReach + 15);
    if (backingFromBarrel_) {
        in.walk = static_cast<int>(-way);
        return in;
    }
    in.facing = way;
    in.shoot = s.facing == way;
    return in;
}

Player::Intent Player::fight(const Sight& s, const Enemy& e) {
    if (auto spot = fromSpot(s, e)) return *spot;
    Intent in;
    const double dx = e.body.x - s.x;
    const double dist = std::abs(dx);
    const double dir = sign(dx);
    const double aim = std::clamp(aimAt(s, e.body), kAimUp, kAimDown);
    const bool atWall = (dir > 0 && s.x < 120) || (dir < 0 && s.x > s.limit - 120);
    // Backs off to well beyond the keep-off distance once inside it, so that he does not
    // sway on its edge.
    const bool backingOff =
        retreatingFrom_ == e.id ? dist < keepOff(e) + 140 : dist < keepOff(e) - 40;
    if (backingOff && !atWall) {
        retreatingFrom_ = e.id;
        in.walk = static_cast<int>(-dir);
        return in;
    }
    retreatingFrom_ = nullptr;
    if (const auto barrel = barrelInLine(s, e.body); barrel && *barrel < kBlastReach) {
        // Shooting now would blow it up beside him: step back from it first.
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

// A stationary foe that the strategy names a spot for is fought from there.
std::optional<Player::Intent> Player::fromSpot(const Sight& s, const Enemy& e) const {
    if (e.threat != Threat::stationary) return std::nullopt;
    const auto spot = std::find_if(strategy_.spots.begin(), strategy_.spots.end(),
                                   [&](const Spot& p) { return std::abs(e.x - p.targetX) < 200; });
    if (spot == strategy_.spots.end()) return std::nullopt;
    Intent in;
    const double dx = spot->standX - s.x;
    const double dir = sign(e.body.x - s.x);
    // Turning to the foe takes a step, and aiming creeps: facing it he may stand off a little.
    if (std::abs(dx) > (s.facing == dir ? kOffSpot : kAtSpot)) {
        in.walk = static_cast<int>(sign(dx));
        return in;
    }
    in.facing = dir;
    if (strategy_.weapon == Weapon::grenades) {
        const Lob lob = bestLob(s, e.body, kAimUp, kAimDown);
        in.aim = lob.aim;
        in.shoot = s.facing == dir && std::abs(s.aim - lob.aim) < 1;
        return in;
    }
    const double aim = std::clamp(aimAt(s, e.body), kAimUp, kAimDown);
    if (std::abs(aim) > 4) in.aim = aim;
    in.shoot = s.facing == dir;
    return in;
}

bool Player::leap(const Sight& s, int walk) const {
    if (walk == 0) return false;
    for (const pf::Rect& r : s.hazards) {
        const double ahead = walk > 0 ? r.left - s.x : s.x - r.right;
        const bool passed = walk > 0 ? s.x > r.right : s.x < r.left;
        if (!passed && ahead < 120) return true;
    }
    if (!strategy_.jumpGaps) return false;
    // Standing: jump at the edge; in the air: the second jump while still over the pit.
    if (s.standing) return !floorAt(s, s.x + walk * 60, s.y);
    return !floorAt(s, s.x, s.y) && !floorAt(s, s.x + walk * 100, s.y);
}

Player::Intent Player::fightHeli(const Sight& s, pf::Point heli) {
    Intent in;
    const double dx = heli.x - s.x;
    const double dir = sign(dx);
    const double aim = aimAt(s, heli);
    // Too close to reach it from below: away from it until well clear, toward the side
    // with room; with none left, under it and out the other side.
    const bool clear = heliRunning_ ? std::abs(dx) > kHeliClose + 160 : aim >= kAimUp;
    if (!clear) {
        heliRunning_ = true;
        if (heliAway_ == 0) {
            heliAway_ = -dir;
            if ((heliAway_ < 0 && s.x < 400) || (heliAway_ > 0 && s.x > s.limit - 400)) {
                heliAway_ = dir;
            }
        }
        if ((heliAway_ < 0 && s.x < 60) || (heliAway_ > 0 && s.x > s.limit - 60)) {
            heliAway_ = -heliAway_;
        }
        in.walk = static_cast<int>(heliAway_);
        return in;
    }
    heliRunning_ = false;
    heliAway_ = 0;
    in.facing = dir;
    in.aim = std::clamp(aim, kAimUp, kAimDown);
    in.shoot = s.facing == dir;
    return in;
}

// Out of the stretch where a thrown bomb can still go off (from where it is to where its
// force would carry it, meeting nothing), and not into one.
void Player::keepFromBombs(const Sight& s, Intent& in) {
    std::map<const void*, double> now;
    for (const Bomb& b : s.bombs) {
        now[b.id] = b.at.x;
        const auto seen = bombsSeen_.find(b.id);
        const bool moved = seen != bombsSeen_.end() && seen->second != b.at.x;
        // A bomb first seen is flying at him: throwers face him.
        const double dir = moved ? sign(b.at.x - seen->second) : sign(s.x - b.at.x);
        double travel = 0;
        for (int f = b.force - 1, k = b.range; f > 0 && k < kBombFuse; --f, ++k) travel += f;
        const double end = b.at.x + dir * travel;
        const double left = std::min(b.at.x, end) - kBombReach;
        const double right = std::max(b.at.x, end) + kBombReach;
        if (s.x > left && s.x < right) {
            int away = s.x - left < right - s.x ? -1 : 1;
            if ((away < 0 && s.x < 120) || (away > 0 && s.x > s.limit - 120)) away = -away;
            in = Intent{};
            in.walk = away;
            break;
        }
        const double next = s.x + in.walk * 20;
        if (in.walk != 0 && next > left && next < right) {
            in.facing = in.walk;
            in.walk = 0;
        }
    }
    bombsSeen_ = std::move(now);
}

Player::Dodge Player::dodge(const Sight& s, int walk) {
    Dodge d;
    std::map<const void*, pf::Point> now;
    for (const Shot& shot : s.enemyShots) {
        now[shot.id] = shot.at;
        auto seen = shotsSeen_.find(shot.id);
        if (seen == shotsSeen_.end()) continue;
        const double vx = shot.at.x - seen->second.x;
        if (std::abs(vx) < 5) continue;
        const double gap = shot.at.x - s.x;
        if (gap * vx >= 0) continue;  // going away
        const bool atBody = shot.at.y > s.y - 130 && shot.at.y < s.y + 100;
        if (!atBody) continue;
        // He closes in too while he walks toward it.
        const double closing = std::abs(vx) + (walk * gap > 0 ? 15 : 0);
        const double frames = std::abs(gap) / closing;
        if (frames < 14) d.coming = true;
        if (frames < 8 && frames > 2) d.jump = true;
    }
    shotsSeen_ = std::move(now);
    d.jump = d.jump && s.standing;
    return d;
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
        // The push that aims also walks him, by its sideways part: point the stick nearly
        // straight up or down, only as far out as the aim needs, one unit to his side.
        const double reach = std::min(std::abs(*in.aim) / std::sin(kSteep), kKnob);
        const double side = std::max(1.0, std::round(reach * std::cos(kSteep))) * facing;
        const double up = std::round(reach * std::sin(kSteep)) * sign(*in.aim);
        press(c.x + side, c.y + up, out);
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
