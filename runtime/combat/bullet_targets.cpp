#include "runtime/combat/bullet_targets.h"

#include "actors/bullet.h"
#include "runtime/level.h"

namespace commando {

void BulletTargets::aim(const Bullet& bullet) {
    bullet_ = bullet.getBounds(nullptr);
    mine_ = bullet.name() == "comBullet";
}

void BulletTargets::forget() {
    barrels_.fresh = blocks_.fresh = figures_.fresh = false;
}

void BulletTargets::measureObstacles(Measured& into, ObstacleName name, int count) {
    std::vector<pf::Rect> boxes;
    for (int n = 1; n <= count; ++n) {
        const pf::DisplayObject* o = level_.myBackground->getChildByName((level_.*name)(n));
        boxes.push_back(o ? o->getBounds(nullptr) : pf::Rect{});
    }
    into.index.assign(std::move(boxes));
    into.fresh = true;
}

void BulletTargets::measureFigures() {
    const pf::Container& figures = *level_.insContainer;
    std::vector<pf::Rect> boxes;
    commando_.clear();
    for (int i = 0; i < figures.numChildren(); ++i) {
        const auto* f = dynamic_cast<const Figure*>(figures.childAt(i).get());
        boxes.push_back(f && f->ghost ? f->ghost->getBounds(nullptr) : pf::Rect{});
        commando_.push_back(f && f->name() == "commando");
    }
    figures_.index.assign(std::move(boxes));
    figures_.fresh = true;
}

const std::vector<int>& BulletTargets::obstacles(Measured& m, ObstacleName name, int count) {
    if (!m.fresh) measureObstacles(m, name, count);
    m.index.overlapping(bullet_, found_);
    for (int& n : found_) ++n;
    return found_;
}

const std::vector<int>& BulletTargets::barrels() {
    return obstacles(barrels_, &Level::barrelName, level_.total_barrel);
}

const std::vector<int>& BulletTargets::blocks() {
    return obstacles(blocks_, &Level::blockName, level_.total_block);
}

const std::vector<int>& BulletTargets::figures() {
    if (!figures_.fresh) measureFigures();
    figures_.index.overlapping(bullet_, found_);
    std::erase_if(found_, [this](int i) { return commando_[i] == mine_; });
    return found_;
}

}  // namespace commando
