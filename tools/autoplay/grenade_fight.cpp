// The scripted player with the grenade launcher: which foe to lob at, from how far, and
// keeping out of his own grenades' bursts.
#include <algorithm>
#include <cmath>

#include "tools/autoplay/grenade_aim.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/rules.h"

namespace autoplay {
namespace {

// A grenade that bursts this near a body's centre, across and up or down, kills it: the
// blast's first frames reach about this far from where it goes off, the body 40 across.
constexpr double kBurstReachX = 170;
constexpr double kBurstReachY = 200;
// A blast kills for its first five frames, by then about 210 either side of where it went
// off; his body is 40 either side of him. A grenade's burst, or that of a foe it kills,
// reaches him this far off.
constexpr double kOwnBlast = 280;
// A gunman dropping in is kept this far off until he is down.
constexpr double kDropKeepOff = 640;
// Frames he waits at a pit's edge for a foe beyond it to come within his grenades' reach.
constexpr int kEdgeWait = 300;

// With grenades he goes no nearer a foe than `keep`, and backs off from within `reach`,
// where its blade or flame would get him.
struct Reach {
    double keep;
    double reach;
};

Reach lobReach(const Enemy& e) {
    switch (e.threat) {
        case Threat::melee:
            return {360, 330};
        case Threat::flame:
            // His flame and the commando's launcher, pointed at each other, meet at 600.
            return {690, 630};
        case Threat::stationary:
            return e.symbol == "kilicliSabMc" ? Reach{300, 300} : Reach{200, 0};
        case Threat::gunman:
            return {300, 0};
    }
    return {300, 0};
}

}  // namespace

// Grenades: at the nearest foe that one bursts on from where he stands; else out from
// nearer a foe than it is safe, else on toward the nearest, no nearer to any than that.
Player::Intent Player::lobPlan(const Sight& s, const std::vector<const Enemy*>& foes) {
    Intent in;
    // A gunman dropping in may shoot as he lands: away from where he comes down, back from a
    // leap if need be, until he is down.
    for (const Enemy* e : foes) {
        const double dx = e->body.x - s.x;
        if (e->threat == Threat::gunman && e->falling && std::abs(dx) < kDropKeepOff) {
            in.walk = static_cast<int>(-sign(dx));
            in.retreat = true;
            return in;
        }
    }
    // Where each will be when a grenade bursts, at the pace it keeps.
    const auto target = [&](const Enemy& e) {
        const auto pace = paces_.find(e.id);
        return pf::Point{e.body.x + (pace != paces_.end() ? pace->second : 0) * kBombFuse,
                         e.body.y};
    };
    // Counting the steps a foe coming his way takes while he aims and throws.
    const auto gap = [&](const Enemy& e, double x) {
        const auto pace = paces_.find(e.id);
        const double toward = pace != paces_.end() ? pace->second * sign(x - e.body.x) : 0;
        return std::abs(e.body.x - x) - std::max(0.0, toward) * 12;
    };
    const auto tooNear = [&](const Enemy& e, double x) { return gap(e, x) < lobReach(e).keep; };
    const Enemy* inside = nullptr;
    for (const Enemy* e : foes) {
        if (gap(*e, s.x) < lobReach(*e).reach) {
            inside = e;
            break;
        }
    }
    // Out first from a blade or a flame, unless that takes him into another's.
    if (inside) {
        const double away = -sign(inside->body.x - s.x);
        const bool atWall = (away < 0 && s.x < 120) || (away > 0 && s.x > s.limit - 120);
        const bool intoAnother = std::any_of(foes.begin(), foes.end(), [&](const Enemy* e) {
            return e != inside && gap(*e, s.x + away * 40) < lobReach(*e).reach;
        });
        if (!atWall && !intoAnother) {
            in.walk = static_cast<int>(away);
            return in;
        }
    }
    for (const Enemy* e : foes) {
        const pf::Point t = target(*e);
        const Lob lob = bestLob(s, t, kAimUp, kAimDown);
        const bool hits = std::abs(lob.burst.x - t.x) < kBurstReachX &&
                          std::abs(lob.burst.y - t.y) < kBurstReachY;
        if (!hits || std::abs(lob.burst.x - s.x) < kOwnBlast) continue;
        const double dir = sign(e->body.x - s.x);
        in.facing = dir;
        in.aim = lob.aim;
        in.shoot = s.facing == dir && std::abs(s.aim - lob.aim) < 1;
        return in;
    }
    // On toward the nearest, stopping short of where any would be too near; across a pit he
    // waits a while for the foe to come within reach.
    const Enemy& e = *foes.front();
    const double dir = sign(e.body.x - s.x);
    const double step = s.x + dir * 40;
    const bool blocked =
        std::any_of(foes.begin(), foes.end(), [&](const Enemy* f) { return tooNear(*f, step); });
    const bool edge = !floorAt(s, s.x + dir * 60, groundY_);
    if (blocked || (edge && leapWay_ == 0 && ++edgeWait_ < kEdgeWait)) {
        in.facing = dir;
        return in;
    }
    in.walk = static_cast<int>(dir);
    return in;
}

// How fast each figure goes sideways, smoothed over the last few frames.
void Player::watchPaces(const Sight& s) {
    std::map<const void*, double> paces;
    std::map<const void*, double> seen;
    for (const Enemy& e : s.enemies) {
        seen[e.id] = e.body.x;
        const auto last = lastSeen_.find(e.id);
        if (last == lastSeen_.end()) continue;
        const auto pace = paces_.find(e.id);
        const double now = e.body.x - last->second;
        paces[e.id] = pace == paces_.end() ? now : (pace->second * 3 + now) / 4;
    }
    paces_ = std::move(paces);
    lastSeen_ = std::move(seen);
}

// Out of where his own grenades will burst, and where a blast is still young; a foe that
// the burst kills bursts in turn where it stands, near enough the same spot.
void Player::keepFromGrenades(const Sight& s, Intent& in) {
    std::map<const void*, double> now;
    for (const Bomb& b : s.bombs) {
        const bool blast = b.force == 0 && b.range == kBombFuse;
        double at = b.at.x;
        if (!blast) {
            // First seen just thrown: where it bursts follows from his aim of the moment.
            const auto seen = grenadesSeen_.find(b.id);
            at = seen != grenadesSeen_.end() ? seen->second : burstPoint(s, s.aim, s.facing).x;
            now[b.id] = at;
        }
        const double gap = std::abs(s.x - at);
        const int toward = s.x < at ? 1 : -1;
        if (gap < kOwnBlast) {
            int away = -toward;
            if ((away < 0 && s.x < 120) || (away > 0 && s.x > s.limit - 120)) away = -away;
            in = Intent{};
            in.walk = away;
            break;
        }
        // A step toward it, or a turn, which takes a step, would take him back in.
        const bool turning = in.walk == 0 && in.facing == toward && s.facing != toward;
        if (gap < kOwnBlast + 40 && (in.walk == toward || turning)) {
            in = Intent{};
        }
    }
    grenadesSeen_ = std::move(now);
}

}  // namespace autoplay
