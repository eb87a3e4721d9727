// What a headless run records of the combat every frame: the projectiles in flight, the
// clip and frame of every effect slot, and the outcome panel shown.
#pragma once

#include <string>

namespace commando {

class Level;

class CombatTrace {
  public:
    explicit CombatTrace(Level& level);
    ~CombatTrace();
    CombatTrace(const CombatTrace&) = delete;
    CombatTrace& operator=(const CombatTrace&) = delete;

  private:
    std::string key_;
};

}  // namespace commando
