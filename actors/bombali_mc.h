// The suicide bomber: runs at the commando and blows himself up when his trigger box
// touches him. The blast is his alone, not the level's latest explosion: it kills the
// commando while it shows its first frames, and no one else.
#pragma once

#include <string>
#include "actors/kind.h"

#include "actors/actor.h"
#include "platform/sound.h"

namespace commando {

class bombaliMc : public Actor {
  public:
    static constexpr Kind kind = Kind::bombali;
    bombaliMc();

    bool laughIzin = true;
    int randomJumpChance = 0;
    pf::SoundPtr vornLaughSound;
    // His own blast, once he has set it off; nothing takes it away.
    pf::ClipPtr blast;
    // The trigger: its reach in front of him.
    pf::DisplayObject* hitRec = nullptr;

    // Nothing is ever played into it; it is stopped when a bomber leaves.
    pf::ChannelPtr& bombaliSoundChannel() const { return classChannel(); }

  protected:
    std::string kindTag() const override { return tagOf(kind); }
    bool revivesCommando() const override { return true; }
    void setUp() override;
    void tearDown() override;

  private:
    void act();
    void blowUp();
    void commandoBomb();
};

}  // namespace commando
