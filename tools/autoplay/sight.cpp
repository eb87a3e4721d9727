/*
 * Takes a read-only snapshot of a running level, so that the player's rules can work from plain
 * values instead of walking the display tree. look() copies the commando, weapon and control state
 * first, then hands the same Sight to one helper per subject, and each fills in its own part.
 * Figures, shots, bombs and props are given in the space of myBackground, the controls in stage
 * space. The strategy only decides which named props are looked up.
 */
#include "tools/autoplay/sight.h"

#include "actors/actor.h"
#include "actors/bomba_mc.h"
#include "actors/bullet.h"
#include "runtime/level.h"

namespace autoplay {
namespace {

// A symbol listed nowhere here counts as a gunman, so a new kind of enemy that strikes or stands
// still has to be added.
Threat threatOf(const std::string& symbol) {
    if (symbol == "kilicliMc" || symbol == "chainSawMc" || symbol == "deccalMc") {
        return Threat::melee;
    }
    // The bomb thrower never moves, the tank only rolls a step back and forth.
    if (symbol == "kilicliSabMc" || symbol == "terrorSabMc" || symbol == "sniperciMc" ||
        symbol == "bomberTerrorMc" || symbol == "tankMc") {
        return Threat::stationary;
    }
    if (symbol == "flameBubaMc") return Threat::flame;
    return Threat::gunman;
}

pf::Point centre(const pf::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A missing clip gives a default point, which the reader of the Sight cannot tell from a real
// position.
pf::Point stageCentre(const pf::DisplayObject* clip) {
    return clip ? centre(clip->getBounds(nullptr)) : pf::Point{};
}

void lookAtFigures(const commando::Level& level, Sight& s) {
    const commando::World& world = *level.myBackground;
    for (const auto& child : level.insContainer->children()) {
        const auto* actor = dynamic_cast<const commando::Actor*>(child.get());
        if (!actor || actor->isDead || !actor->visible()) continue;
        // With a ghost, the body box is the ghost's, while x, facing and gravity still come from
        // the actor itself.
        const pf::DisplayObject* body = actor->ghost ? actor->ghost : actor;
        Threat threat = threatOf(actor->symbol());
        // The flame-thrower never turns: from behind him his flame cannot reach.
        if (threat == Threat::flame && (level.commando->x() - actor->x()) * actor->scaleX() < 0) {
            // With him at x 1000 and scaleX 1, a commando at 800 gives -200, so he counts as a
            // gunman; at 1200 the product is 200 and he stays a flame.
            threat = Threat::gunman;
        }
        s.enemies.push_back({actor, actor->symbol(), centre(body->getBounds(&world)), actor->x(),
                             threat, actor->gravity > 0});
    }
    const commando::FigurePtr& heli = level.roster[commando::Kind::heli];
    // The roster entry alone is not enough: the helicopter counts only while it hangs in its
    // container.
    if (level.heliContainer && heli && heli->parent() == level.heliContainer.get()) {
        s.heli = centre(heli->getBounds(&world));
    }
}

void lookAtShots(const commando::Level& level, Sight& s) {
    if (!level.bulletContainer) return;
    const commando::World& world = *level.myBackground;
    for (const auto& child : level.bulletContainer->children()) {
        // Whatever does not carry this name is taken for an enemy shot.
        if (child->name() == "comBullet") continue;
        s.enemyShots.push_back({child.get(), centre(child->getBounds(&world))});
    }
}

void lookAtBombs(const commando::Level& level, Sight& s) {
    if (!level.bombContainer) return;
    const commando::World& world = *level.myBackground;
    for (const auto& child : level.bombContainer->children()) {
        if (const auto* bomb = dynamic_cast<const commando::bombaMc*>(child.get())) {
            s.bombs.push_back({bomb, centre(bomb->getBounds(&world)), bomb->force, bomb->range});
        }
    }
    // The newest blast, while it still kills: a bomb that has just gone off.
    const pf::Clip* boom = level.slots.boom.get();
    if (boom && boom->parent() && boom->currentFrame() < 6) {
        // Range 30 is a fuse run out and force 0 means no more sideways travel, so the blast reads
        // as a bomb bursting on the spot.
        s.bombs.push_back({boom, {boom->x(), boom->y()}, 0, 30});
    }
}

// A child of the world by its name, or the child that holds a part of that name.
const pf::DisplayObject* findProp(const commando::World& world, const std::string& name) {
    if (const auto* prop = world.getChildByName(name)) return prop;
    for (const auto& child : world.children()) {
        const auto* holder = dynamic_cast<const pf::Container*>(child.get());
        // Returns the holder, not the named part. The result is thus a direct child of the world,
        // its x and y are world coordinates, and beforeFrame tests the holder's frame.
        if (holder && holder->getChildByName(name)) return holder;
    }
    return nullptr;
}

// A prop that counts while it shows a frame below the given one.
const pf::Clip* beforeFrame(const commando::World& world, const PropFrame& p) {
    const auto* clip = dynamic_cast<const pf::Clip*>(findProp(world, p.prop));
    return clip && clip->currentFrame() < p.frame ? clip : nullptr;
}

void lookAtProps(const commando::Level& level, const Strategy& strategy, Sight& s) {
    const commando::World& world = *level.myBackground;
    for (int n = 1; n <= level.total_barrel; ++n) {
        const auto* barrel = world.getChildByName("barrel_" + std::to_string(n));
        // Numbers without a child are skipped, so gaps in the numbering do no harm.
        if (barrel && barrel->visible()) s.barrels.push_back(barrel->getBounds(&world));
    }
    for (int n = 1; n <= level.total_block; ++n) {
        if (const auto* block = world.getChildByName("block_" + std::to_string(n))) {
            s.blocks.push_back(block->getBounds(&world));
        }
    }
    for (const PropFrame& p : strategy.shoot) {
        if (const auto* target = beforeFrame(world, p))
            s.targets.push_back(target->getBounds(&world));
    }
    for (const std::string& name : strategy.touch) {
        const auto* prop = findProp(world, name);
        // The first name in the strategy's order that is found wins, not the nearest prop.
        if (prop && !s.touch) s.touch = pf::Point{prop->x(), prop->y()};
    }
    for (const PropFrame& p : strategy.doors) {
        const auto* door = beforeFrame(world, p);
        // For a commando at 1000 and shut doors at 900, 1500 and 1200, the first is behind him,
        // 1500 is taken, then 1200 replaces it.
        if (door && door->x() > s.x && (!s.doorX || door->x() < *s.doorX)) s.doorX = door->x();
    }
    for (const std::string& name : strategy.jumpOver) {
        if (const auto* hazard = findProp(world, name))
            s.hazards.push_back(hazard->getBounds(&world));
    }
}

void lookAtControls(const commando::Level& level, Sight& s) {
    s.joystick = level.placed.joystick ? level.placed.joystick->localToGlobal({0, 0}) : pf::Point{};
    s.shootButton = stageCentre(level.placed.shootBut);
    s.jumpButton = stageCentre(level.placed.jumpBut);
    const auto* panel = level.getChildByName("youWinMc");
    if (const auto* inside = panel ? dynamic_cast<const pf::Container*>(panel) : nullptr) {
        const auto* part =
            dynamic_cast<const pf::Container*>(inside->getChildByName("youWinInside"));
        if (const auto* next = part ? part->getChildByName("nextLevel") : nullptr) {
            // Until the panel is fully opaque nextLevel stays empty.
            if (panel->alpha() >= 1) s.nextLevel = stageCentre(next);
        }
    }
}

}  // namespace

// The level must already have its commando, myBackground and insContainer, which are used without
// a check; the bullet and bomb containers may be absent.
Sight look(const commando::Level& level, const Strategy& strategy) {
    Sight s;
    const commando::Figure& hero = *level.commando;
    s.levelNumber = level.config.number;
    s.won = level.youWon;
    s.lost = level.youLost;
    s.x = hero.x();
    s.y = hero.y();
    s.facing = hero.scaleX();
    s.aim = level.weapon.rifle ? level.weapon.rifle->rotation() : 0;
    s.standing = hero.gravity == 0;
    s.canJump = hero.jumpIzin;
    s.jumpsUsed = level.controls.jumpSay;
    s.magazine = level.weapon.rifleMaxBullet;
    s.dragging = level.controls._isDragging;
    s.locked = !level.controls.joyAllow;
    s.limit = level.controls.myBackgroundFirstWidth;
    lookAtFigures(level, s);
    lookAtShots(level, s);
    lookAtBombs(level, s);
    // Needs s.x from above to tell which doors lie ahead.
    lookAtProps(level, strategy, s);
    lookAtControls(level, s);
    return s;
}

}  // namespace autoplay
