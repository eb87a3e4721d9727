// The scripted player: each frame it looks at the level and answers with the touches a
// player would make — hold and steer the joystick, tap shoot, tap jump — to clear the level
// the way its script asks: walk on, shoot what comes, dodge bullets, keep off blades and
// flames, take the card, wait at the door, and tap "next level" on the won panel.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/script_input.h"
#include "tools/autoplay/sight.h"

namespace autoplay {

class Player {
  public:
    std::vector<pf::ScriptEvent> decide(long frame, const Sight& s);

  private:
    struct Intent {
        int walk = 0;               // -1 left, 0 stand, +1 right
        double facing = 0;          // where to face while standing; 0: as he is
        std::optional<double> aim;  // rifle rotation wanted while standing, up negative
        bool shoot = false;
        bool jump = false;
        // Aims without walking: the stick pressed almost straight up or down.
        bool still = false;
    };

    Intent plan(const Sight& s);
    Intent fight(const Sight& s, const Enemy& e);
    // The grenade levels: from where he stands, a lob that bursts on the enemy.
    Intent lob(const Sight& s, const Enemy& e);
    // Shoots a barrel that lies on his way, from beyond its blast.
    std::optional<Intent> barrelAhead(const Sight& s, double way);
    Intent fightHeli(const Sight& s, pf::Point heli);
    // A bullet at his body's height coming his way: wait for it, and jump when it is near.
    struct Dodge {
        bool coming = false;
        bool jump = false;
        // Aims without walking: the stick pressed almost straight up or down.
        bool still = false;
    };
    Dodge dodge(const Sight& s, int walk);
    void stick(const Sight& s, const Intent& in, std::vector<pf::ScriptEvent>& out);
    void press(double x, double y, std::vector<pf::ScriptEvent>& out);
    void release(std::vector<pf::ScriptEvent>& out);

    long frame_ = 0;
    bool held_ = false;
    pf::Point pointer_;
    long lastShot_ = -100;
    long lastJump_ = -100;
    long wonAt_ = -1;
    bool tappedNext_ = false;
    double lastX_ = 0;
    int stuck_ = 0;
    const void* retreatingFrom_ = nullptr;
    bool heliRunning_ = false;
    double groundY_ = 0;
    bool backingFromBarrel_ = false;
    double heliAway_ = 0;
    // The way of the pit jump under way, 0 on the ground.
    int pitJump_ = 0;
    // Where his grenades in the air burst, and until when they and what they kill do.
    struct Burst {
        long until;
        pf::Point at;
    };
    std::vector<Burst> bursts_;
    std::map<const void*, pf::Point> shotsSeen_;
};

}  // namespace autoplay
