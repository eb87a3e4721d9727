// An actor: a figure that carries its own behaviour. Created without arguments, it hooks
// itself into the level when it is added to the display and stops for good when it leaves
// it; what it launched (bullets) runs on until it ends.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "actors/actor_classes.h"
#include "actors/bullet.h"
#include "actors/figure.h"
#include "actors/world.h"
#include "platform/container.h"
#include "platform/sound.h"

namespace commando {

class Arena;

class Actor : public Figure {
  public:
    // Drawn from the art symbol `symbol`, which also names the class's shared state.
    explicit Actor(std::string symbol);

    const std::string& symbol() const { return symbol_; }

    // Found in add, through the display root.
    Arena* arena = nullptr;
    World* myBackground = nullptr;
    Figure* commando = nullptr;
    pf::Container* bulletContainer = nullptr;
    pf::Container* bombContainer = nullptr;
    // The latest muzzle flash.
    pf::ClipPtr spare;

    // On being added to the display: the level, the kind tag, the containers, then the
    // class's own set-up.
    void add();
    // On leaving the display: behaviour and both display subscriptions off, for good.
    void remove();

    pf::SoundChannel* kindSoundChannel() const override;
    // The weapon whose frame the trace records.
    virtual const pf::Clip* weapon() const { return nullptr; }

  protected:
    // The instance name add gives the actor; empty keeps the default one.
    virtual std::string kindTag() const { return {}; }
    // The classes whose arrival brings a killed commando back.
    virtual bool revivesCommando() const { return false; }
    // The class's own part of add, last.
    virtual void setUp() = 0;
    // The class's own part of remove, after its behaviour has stopped.
    virtual void tearDown() {}

    // A per-frame behaviour handler, taken off by remove().
    void behave(const std::string& key, std::function<void()> fn);
    void stopBehaving(const std::string& key);

    ActorClasses::ClassWide& classWide() const;
    pf::ChannelPtr& classChannel() const { return classWide().channel; }
    // A sound that cannot start (no free channel) leaves `channel` as it was.
    static void playInto(pf::Sound& sound, pf::ChannelPtr& channel);

    // Scale 1 beyond 100 left of the commando, -1 beyond 100 right of him.
    void faceCommando();
    // Walks `step` toward the commando while facing him: facing left from between
    // near and far right of him, facing right from beyond near left of him.
    void walkInBand(double near, double step, double far = std::numeric_limits<double>::infinity());
    // From standing only: up by `rise` over `seconds`; the world step's gravity goes on
    // acting, and jumping is allowed again when the tween ends.
    bool canJump() const { return jumpIzin && gravity == 0; }
    void actorJump(double rise, double seconds);

    // A bullet in bulletContainer with range 0; none in a level without that container.
    BulletPtr newBullet();
    // A flash under `marker`, kept in `spare`; flashes that have played out go first.
    void muzzleFlash(pf::Clip& marker, double rotation);
    // `step` moves the bullet every frame on this actor, also after the actor has left
    // the display, until the bullet leaves its container; then `ended` runs.
    void moveBullet(const BulletPtr& bullet, const std::string& mover,
                    std::function<void(Bullet&)> step, std::function<void()> ended = {});

    // Kills the commando: blood at his place into `blood`, him hidden, his scream (its
    // channel into `screamChannel` where one is kept), isDead.
    void protocolKill(pf::Sound& scream, pf::ClipPtr& blood, pf::ChannelPtr* screamChannel);

  private:
    std::string symbol_;
    std::vector<std::string> behaviour_;
    int shots_ = 0;
    // Flashes still under a marker; one that has played out bounds nothing and can go.
    std::vector<pf::ClipPtr> flashes_;
};

}  // namespace commando
