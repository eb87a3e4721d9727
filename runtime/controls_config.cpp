/*
 * Keeps one row of control settings per level number, built on the first call and handed out by
 * reference from then on. A row starts from the struct's defaults, and only a level that differs
 * is changed.
 */
#include "runtime/controls_config.h"

#include <array>
#include <cstddef>

namespace commando {
namespace {

std::array<ControlsConfig, 21> buildTable() {
    std::array<ControlsConfig, 21> table{};  // index 0: the common form
    // Set on row 0 alone: the numbered rows are not copied from it and keep the struct's own
    // default.
    table[0].jump = JumpKind::twiceNoDust;
    for (int n : {4, 5, 6}) {
        table[n].scrollAnchor = 450;
        table[n].stagePoint = StagePoint::local;
    }
    table[4].jump = JumpKind::twiceDustEach;
    table[5].jump = JumpKind::once;
    table[5].spaceKeyJumps = false;
    table[5].clickOnly = true;
    // The grenade launcher's levels.
    for (int n : {8, 9, 13}) {
        table[n].handlerOnJoystick = true;
        table[n].weaponDrop = 20;
        table[n].muzzle = 138;
    }
    for (int n : {11, 12}) table[n].scrollAnchor = 550;
    table[11].wholeAim = true;
    for (int n : {9, 12}) table[n].stagePoint = StagePoint::cameraFollow;
    for (int n : {9, 12, 14}) table[n].joyGate = true;
    return table;
}

}  // namespace

const ControlsConfig& controlsConfig(int levelNumber) {
    static const std::array<ControlsConfig, 21> table = buildTable();
    // 0, 21 or a negative number gets row 0, so the index below always stays inside the table.
    if (levelNumber < 1 || levelNumber > 20) return table[0];
    return table[static_cast<size_t>(levelNumber)];
}

}  // namespace commando
