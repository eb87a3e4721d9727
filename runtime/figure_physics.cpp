// physics: one figure's pass of the world step; loseControl: the commando's death as the
// lost outcome.
#include "runtime/explosion.h"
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
    const auto keep = figure.self();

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

    for (sayi_barrel = 1; sayi_barrel <= total_barrel; ++sayi_barrel) {
        my_barrels = myBackground->getChildByName(barrelName(sayi_barrel));
        landOn(figure, solidBarrel(my_barrels));
        pushOutOf(figure, solidBarrel(my_barrels));
    }
    // Blocks come last, so only the last block can leave `grounded` true.
    for (sayi_block = 1; sayi_block <= total_block; ++sayi_block) {
        my_blocks = myBackground->getChildByName(blockName(sayi_block));
        landOn(figure, my_blocks);
        pushOutOf(figure, my_blocks);
    }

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
    if (figure.isDead && outcomeOpen && figure.parent()) figure.parent()->removeChild(&figure);

    followAndFall(figure);
    forEachProp([this, &figure](Prop& prop) { prop.afterFigure(*this, figure); });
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
