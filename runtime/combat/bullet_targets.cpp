/*
 * Answers which barrels, blocks and figures the aimed bullet's box may meet. Call aim() first,
 * then the queries; obstacles are looked up once per bullet, while figure boxes are measured once
 * and serve each bullet until forget(). The three queries return the same list, so a result holds
 * only until the next query. Barrels and blocks are numbered from 1, figures by their child
 * position from 0.
 */
#include "runtime/combat/bullet_targets.h"

#include <algorithm>

#include "actors/bullet.h"
#include "runtime/level.h"

namespace commando {

void BulletTargets::aim(const Bullet& bullet) {
    bullet_ = obstacles_.inWorld(bullet);
    mine_ = bullet.name() == "comBullet";
    nearFresh_ = false;
}

void BulletTargets::forget() {
    obstacles_.forget();
    nearFresh_ = figuresFresh_ = false;
}

// A bullet that meets a barrel is taken there and asks nothing of the blocks, so both steps
// can share one question.
const std::vector<int>& BulletTargets::obstaclesNear() {
    if (!nearFresh_) near_ = obstacles_.near(bullet_);
    nearFresh_ = true;
    return near_;
}

const std::vector<int>& BulletTargets::barrels() {
    const std::vector<int>& near = obstaclesNear();
    found_.clear();
    const int barrels = obstacles_.barrels();
    for (const int i : near) {
        // Barrels come before blocks in the shared numbering; stopping here relies on `near` being
        // in ascending order.
        if (i >= barrels) break;
        found_.push_back(i + 1);
    }
    return found_;
}

const std::vector<int>& BulletTargets::blocks() {
    const std::vector<int>& near = obstaclesNear();
    found_.clear();
    const int barrels = obstacles_.barrels();
    for (const int i : near)
        if (i >= barrels) found_.push_back(i - barrels + 1);
    return found_;
}

void BulletTargets::measureFigures() {
    static const pf::Name commando("commando");
    const pf::Container& figures = *level_.insContainer;
    boxes_.clear();
    commando_.clear();
    for (int i = 0; i < figures.numChildren(); ++i) {
        const auto* f = dynamic_cast<const Figure*>(figures.children()[i].get());
        // A child without a ghost still gets an empty box, so that positions in `boxes_` and
        // `commando_` match the children's.
        boxes_.push_back(f && f->ghost ? obstacles_.inWorld(*f->ghost) : pf::Rect{});
        commando_.push_back(f && f->internedName().id() == commando.id());
    }
    // Figures standing still leave the index as it was.
    if (!std::equal(boxes_.begin(), boxes_.end(), indexed_.begin(), indexed_.end(),
                    [](const pf::Rect& p, const pf::Rect& q) { return pf::sameBits(p, q); })) {
        indexed_ = boxes_;
        figures_.assign(indexed_);
    }
    figuresFresh_ = true;
}

const std::vector<int>& BulletTargets::figures() {
    if (!figuresFresh_) measureFigures();
    figures_.overlapping(bullet_, found_);
    // Drops the shooter's own side: a commando's bullet skips commandos, any other bullet skips
    // everyone else.
    std::erase_if(found_, [this](int i) { return commando_[i] == mine_; });
    return found_;
}

}  // namespace commando
