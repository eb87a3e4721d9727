// The scripted player: each frame it looks at the level and answers with the touches a
// player would make — hold and steer the joystick, tap shoot, tap jump — to clear the level
// the way its script asks: walk on, shoot what comes, dodge bullets, keep off blades and
// flames, and tap "next level" on the won panel. What a level asks beyond that (props to
// touch or shoot, doors to wait at, pits to jump) comes from its strategy row.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/script_input.h"
#include "tools/autoplay/sight.h"
#include "tools/autoplay/strategy.h"

namespace autoplay {

class Player {
  public:
    explicit Player(Strategy strategy) : strategy_(std::move(strategy)) {}
    std::vector<pf::ScriptEvent> decide(long frame, const Sight& s);

  private:
    struct Intent {
        int walk = 0;               // -1 left, 0 stand, +1 right
        double facing = 0;          // where to face while standing; 0: as he is
        std::optional<double> aim;  // rifle rotation wanted while standing, up negative
        bool shoot = false;
        bool jump = false;
        bool retreat = false;  // away from a foe, even back from a leap
    };

    Intent plan(const Sight& s);
    const Enemy* foe(const Sight& s, const Enemy* nearest) const;
    Intent fight(const Sight& s, const Enemy& e);
    std::optional<Intent> fromSpot(const Sight& s, const Enemy& e) const;
    Intent lobPlan(const Sight& s, const std::vector<const Enemy*>& foes);
    // Stakes and pits on his way: whether to jump now.
    bool leap(const Sight& s, int walk) const;
    // Shoots a barrel that lies on his way, from beyond its blast.
    std::optional<Intent> barrelAhead(const Sight& s, double way);
    Intent fightHeli(const Sight& s, pf::Point heli);
    // A bullet at his body's height coming his way: wait for it, and jump when it is near.
    struct Dodge {
        bool coming = false;
        bool jump = false;
    };
    Dodge dodge(const Sight& s, int walk);
    void keepFromBombs(const Sight& s, Intent& in);
    void keepFromGrenades(const Sight& s, Intent& in);
    void watchPaces(const Sight& s);
    void stick(const Sight& s, const Intent& in, std::vector<pf::ScriptEvent>& out);
    void press(double x, double y, std::vector<pf::ScriptEvent>& out);
    void release(std::vector<pf::ScriptEvent>& out);

    Strategy strategy_;
    long frame_ = 0;
    bool held_ = false;
    pf::Point pointer_;
    long lastShot_ = -100;
    long lastJump_ = -100;
    int leapWay_ = 0;
    int edgeWait_ = 0;
    long wonAt_ = -1;
    bool tappedNext_ = false;
    double lastX_ = 0;
    int stuck_ = 0;
    const void* retreatingFrom_ = nullptr;
    bool heliRunning_ = false;
    double groundY_ = 0;
    bool backingFromBarrel_ = false;
    double heliAway_ = 0;
    std::map<const void*, pf::Point> shotsSeen_;
    std::map<const void*, double> bombsSeen_;
    std::map<const void*, double> grenadesSeen_;  // where each of his grenades bursts
    std::map<const void*, double> lastSeen_;      // each figure's body, the frame before
    std::map<const void*, double> paces_;
};

}  // namespace autoplay
