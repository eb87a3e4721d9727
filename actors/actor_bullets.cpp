// What an actor launches: bullets with their movers and clean-up, and muzzle flashes.
#include <string>
#include <vector>

#include "actors/actor.h"
#include "platform/art/library.h"
#include "platform/event.h"

namespace commando {

BulletPtr Actor::newBullet() {
    if (!bulletContainer) return nullptr;
    auto bullet = std::make_shared<Bullet>();
    bulletContainer->addChild(bullet);
    bullet->range = 0;
    return bullet;
}

void Actor::muzzleFlash(pf::Clip& marker, double rotation) {
    std::erase_if(flashes_, [](const pf::ClipPtr& flash) {
        if (flash->currentFrame() != flash->totalFrames()) return false;
        if (pf::Container* holder = flash->parent()) holder->removeChild(flash.get());
        return true;
    });
    spare = pf::art::library().create("spareMc");
    flashes_.push_back(spare);
    marker.addChild(spare);
    spare->setRotation(rotation);
}

void Actor::moveBullet(const BulletPtr& bullet, const std::string& mover,
                       std::function<void(Bullet&)> step, std::function<void()> ended) {
    // One key per shot, so that each shot's clean-up takes off only its own mover.
    const std::string key = mover + "#" + std::to_string(++shots_);
    onFrame(key, [bullet, step = std::move(step)] { step(*bullet); });
    Bullet* raw = bullet.get();
    // The mover is what keeps a removed shooter alive; hold it until the clean-up is done.
    std::weak_ptr<pf::EventTarget> shooter = weak_from_this();
    bullet->addEventListener(pf::ev::removed, "removeBullet",
                             [this, shooter, raw, key, ended = std::move(ended)](pf::Event&) {
                                 const auto keep = shooter.lock();
                                 if (!keep) return;
                                 offFrame(key);
                                 raw->removeEventListener(pf::ev::removed, "removeBullet");
                                 if (ended) ended();
                             });
}

}  // namespace commando
