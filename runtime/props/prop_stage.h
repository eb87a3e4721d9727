// What a prop reaches of the level it is in: the world, the commando, the effect slots and
// sounds, the bullet pass's held bullet, and word that it moved a barrel or a block. The
// level implements it; the props know nothing else of the level.
#pragma once

namespace pf {
class Container;
}

namespace commando {

class Figure;
class World;
struct EffectSlots;
struct LevelSounds;

class PropStage {
  public:
    // myBackground, and the commando in it.
    virtual World& stageWorld() = 0;
    virtual Figure& stageCommando() = 0;
    virtual EffectSlots& stageSlots() = 0;
    virtual LevelSounds& stageSounds() = 0;
    // splashContainer, where the level has one.
    virtual pf::Container* stageSplashes() = 0;
    // The bullet pass still holds its bullet; taking it ends the pass for this frame.
    virtual bool holdsBullet() const = 0;
    virtual void takeHeldBullet() = 0;
    // The figures' passes measure the barrels and the blocks again.
    virtual void obstacleMoved() = 0;

  protected:
    ~PropStage() = default;
};

}  // namespace commando
