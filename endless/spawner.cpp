#include "endless/spawner.h"

#include <memory>
#include <vector>

#include "actors/figure.h"
#include "actors/kind.h"
#include "platform/random.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr int kDraws = 10;
constexpr double kLeftOverhang = 100;
constexpr double kDropY = -300;

// The kind a draw drops, or null for the empty draw.
const KindRow* dropped(int draw) {
    if (draw <= 0) return nullptr;
    for (const KindRow& row : kindRows())
        if (row.endlessDraw == draw) return &row;
    return nullptr;
}

}  // namespace

SpawnDraw drawEnemy(const Level& level) {
    SpawnDraw d;
    d.kind = static_cast<int>(pf::random() * kDraws);
    // Truncated toward zero, as the left overhang can make it negative.
    d.x = static_cast<int>(pf::random() * level.myBackground->width() - kLeftOverhang);
    return d;
}

void dropEnemy(Level& level, const SpawnDraw& draw) {
    const KindRow* row = dropped(draw.kind);
    if (!row) return;
    // As a script spawns: held as the latest of its kind, added, and only then placed.
    FigurePtr figure = row->make();
    level.roster[row->kind] = figure;
    level.insContainer->addChild(figure);
    figure->setPosition(draw.x, kDropY);
}

std::vector<Kind> droppedKinds() {
    std::vector<Kind> kinds;
    for (int draw = 1; draw < kDraws; ++draw) kinds.push_back(dropped(draw)->kind);
    return kinds;
}

}  // namespace commando
