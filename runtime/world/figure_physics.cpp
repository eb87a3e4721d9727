// physics: one figure's pass of the world step; loseControl: the commando's death as the
// lost outcome.
#include <algorithm>

#include "runtime/effects/explosion.h"
#include "runtime/level.h"

namespace commando {
namespace {

// An obstacle carries a figure only while its top lies more than this below the figure's
// origin, and stands beside it only while its top lies less than this below.
constexpr double kLandingBand = 50;
// A blast kills in its first five frames.
constexpr int kLethalFrames = 5;

bool overlaps(const pf::DisplayObject* a, const pf::DisplayObject* b) {
    return a && b && a->hitTestObject(*b);
}

const pf::DisplayObject* solidBarrel(const pf::DisplayObject* barrel) {
    return barrel && barrel->visible() ? barrel : nullptr;
}

}  // namespace

void Level::physics(Figure& figure) {
    if (figure.legs) {
        if (figure.isWalking) {
            figure.legs->play();
        } else {
            figure.legs->gotoAndStop(config.idleLegsFrame);
        }
    }

    // `grounded` is what the previous pass left.
    figure.setY(figure.y() + figure.gravity);
    if (figure.grounded) {
        figure.gravity = 0;
    } else {
        ++figure.gravity;
    }

    if (!stepping_) obstacles_.forget();
    meetObstacles(figure);

    forEachProp([this, &figure](Prop& prop) { prop.meetFigure(*this, figure); });

    // Only the latest blast kills; each victim's blast replaces it, so chains run on.
    if (slots.boom && slots.boom->currentFrame() <= kLethalFrames && figure.visible() &&
        overlaps(slots.boom.get(), figure.ghost)) {
        slots.boom = makeBoom();
        figure.setVisible(false);
        myBackground->addChild(slots.boom);
        slots.boom->setPosition(figure.x(), figure.y());
        figure.isDead = true;
    }

    const bool outcomeOpen = config.removesAfterLoss ? !youWon : !youWon && !youLost;
    // Held from here on: the rest of the pass still works on a figure taken out.
    pf::DisplayPtr keep;
    if (figure.isDead && outcomeOpen && figure.parent()) {
        keep = figure.self();
        figure.parent()->removeChild(&figure);
    }

    followAndFall(figure);
    forEachProp([this, &figure](Prop& prop) { prop.afterFigure(*this, figure); });
}

// Only an obstacle the figure overlaps can land or push it, and every other test just clears
// `grounded`, so the full loop's outcome comes from the near ones in order and the last one
// (whose test leaves `grounded`). A landing or a push moves the figure: what is near is asked
// again for the rest.
void Level::meetObstacles(Figure& figure) {
    const int last = obstacles_.count() - 1;
    int tested = -1;
    for (bool moved = true; moved;) {
        moved = false;
        // One box over both: an obstacle it takes in beside them meets neither, which the real
        // tests find.
        pf::Rect box;
        if (figure.ghost)
            box = obstacles_.inWorld(*figure.ghost, figure.ghostBottom);
        else if (figure.ghostBottom)
            box = obstacles_.inWorld(*figure.ghostBottom);
        for (const int n : obstacles_.near(box)) {
            if (n <= tested) continue;
            if (n >= last) break;
            const double x = figure.x(), y = figure.y();
            testObstacle(figure, n);
            tested = n;
            moved = !pf::sameBits(x, figure.x()) || !pf::sameBits(y, figure.y());
            if (moved) break;
        }
    }
    if (last >= 0) testObstacle(figure, last);
    // The cursors end where the full loops leave them.
    const int barrels = obstacles_.barrels();
    if (total_barrel >= 1) cursors.my_barrels = obstacles_.at(barrels - 1);
    cursors.sayi_barrel = barrels + 1;
    if (total_block >= 1) cursors.my_blocks = obstacles_.at(last);
    cursors.sayi_block = std::max(total_block, 0) + 1;
}

void Level::testObstacle(Figure& figure, int n) {
    const pf::DisplayObject* obstacle = obstacles_.at(n);
    if (n < obstacles_.barrels()) obstacle = solidBarrel(obstacle);
    landOn(figure, obstacle);
    pushOutOf(figure, obstacle);
}

void Level::landOn(Figure& figure, const pf::DisplayObject* obstacle) {
    if (obstacle && overlaps(obstacle, figure.ghostBottom) &&
        obstacle->y() > figure.y() + kLandingBand) {
        figure.setY(obstacle->y() - figure.ghostBottom->height() / 2);
        figure.gravity = 0;
        figure.grounded = true;
    } else {
        figure.grounded = false;
    }
}

void Level::pushOutOf(Figure& figure, const pf::DisplayObject* obstacle) {
    if (!obstacle || !overlaps(obstacle, figure.ghost) ||
        !(obstacle->y() < figure.y() + kLandingBand)) {
        return;
    }
    // The body box's x is where it is placed in the figure, whatever it draws about its own
    // origin; facing left changes neither it nor the width.
    const pf::DisplayObject& body = *figure.ghost;
    const double right = obstacle->x() + obstacle->width();
    if (obstacle->x() > figure.x()) {
        figure.setX(obstacle->x() - body.width() / 2);
    } else if (right < figure.x()) {
        // Only this side counts the body box's offset in the figure.
        figure.setX(right + body.x() + body.width() / 2);
    }
}

void Level::loseControl(Figure& hero) {
    if (!hero.isDead || youWon || youLost) return;
    controls.allowWalking = false;
    youLoseScreen();
}

}  // namespace commando
