// The endless run: level 7's world, refilled with enemies drawn at random as long as the
// commando lives, every figure taken out of play scored by its kind. The commando's death
// ends the run with the score panel.
#pragma once

#include <string>

#include "endless/spawner.h"
#include "platform/text_field.h"
#include "runtime/level.h"

namespace commando {

class Endless1 : public Level {
  public:
    Endless1();
    ~Endless1() override;

    // The number fields over the world, where they stay put while it scrolls.
    pf::TextField* scoreText = nullptr;
    pf::TextField* bestText = nullptr;

    // Score and best on screen, the world step, then the end test.
    void gravityCode() override;
    // The end of the run, once the commando is dead.
    void winControl(Figure& hero);
    void scenerio() override;
    // One draw and at most one spawn.
    void selectEnemy();
    // The end-of-run panel, with the run's score and the best.
    void youWinScreen() override;

  protected:
    // Scores a figure the world step has just taken out, then the follow and the fall.
    void followAndFall(Figure& figure) override;

  private:
    // Registers refill step 1 or 2; each, once it fires, registers the other.
    void armRefill(int which);
    void addRunTracer();

    // What the spawner has done so far, for the trace.
    int draws_ = 0;
    int spawns_ = 0;
    SpawnDraw lastDraw_;
    const std::string traceKey_;
};

}  // namespace commando
