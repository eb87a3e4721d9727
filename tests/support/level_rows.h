// The settings of each of the twenty levels, as fixtures for tests that build a level in
// code. The game reads each level's own, in its module (levels/bolum_NN.cpp).
#pragma once

#include <stdexcept>
#include <string>

#include "runtime/level_config.h"
#include "runtime/level_presets.h"

namespace testing_support {

// Turns a level number into a LevelConfig through one switch, where each case returns a single
// braced literal. The literals use designated initialisers, which C++ requires in the order
// LevelConfig declares its fields, and a field left out keeps the default from there. Sounds and
// volume kinds mostly come from commando::presets, with a level's extras passed as a list. Each
// call builds a new value, so a test may change its copy without touching another's. A number
// outside 1 to 20 matches no case and ends in the throw after the switch.
inline commando::LevelConfig levelRow(int number) {
    using namespace commando;
    using K = Kind;
    using S = LevelSound;
    switch (number) {
        // The only row with hintClips and an actors setting. It has the heli container but not
        // hits.heliStep, which the other rows with that container all set.
        case 1:
            return {
                .number = 1,
                .map = "maps/bolum_01.tmj",
                .totalBarrel = 2,
                .totalBlock = 23,
                .sounds = presets::rifleSounds(),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror, K::terrorSab}),
                .clamps = {.top = true},
                .hintClips = {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"},
                .actors = {.kilicliSabNamedKilicli = true},
            };
        // The only row that adds the gate sound to the rifle preset. Here and in the rows below,
        // heliContainer and K::heli go together: a row has both or neither, so change them as a
        // pair.
        case 2:
            return {
                .number = 2,
                .map = "maps/bolum_02.tmj",
                .totalBarrel = 5,
                .totalBlock = 29,
                .sounds = presets::rifleSounds({S::gate}),
                .heliContainer = true,
                .volumeKinds =
                    presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{1080, 300}},
            };
        // Close to level 2, but without the gate sound, with terrorSab among the volume kinds, and
        // with the follow point at x = 1200 instead of 1080.
        case 3:
            return {
                .number = 3,
                .map = "maps/bolum_03.tmj",
                .totalBarrel = 4,
                .totalBlock = 30,
                .sounds = presets::rifleSounds(),
                .heliContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{1200, 300}},
            };
        // The sounds are spelled out instead of taken from a preset, so a change to
        // presets::rifleSounds() does not reach this level. No extra volume kinds are passed, and
        // no follow point is set, as in levels 1, 5 and 6.
        case 4:
            return {
                .number = 4,
                .map = "maps/bolum_04.tmj",
                .totalBarrel = 6,
                .totalBlock = 29,
                .sounds = {S::reloadRifle, S::rifle, S::pain1, S::pain2, S::pain3, S::pain4,
                           S::bonus, S::fail, S::winner, S::jump, S::drums},
                .volumeKinds = presets::volumeKinds(),
                .clamps = {.top = true},
                .controls = {.jump = JumpKind::twiceDustEach,
                             .scrollAnchor = 450,
                             .stagePoint = StagePoint::local},
            };
        // The row furthest from the rest. It is the only one with no barrels and the only one to
        // switch features off; each explicit false counts, since deleting it would hand the choice
        // to LevelConfig's default. Its sound list has no rifle, reload or pain sounds, and
        // volumeKinds is left at its default.
        case 5:
            return {
                .number = 5,
                .map = "maps/bolum_05.tmj",
                .totalBarrel = 0,
                .totalBlock = 4,
                .writesBarrelNo = false,
                .sounds = {S::switchClick, S::step1, S::step2, S::fail, S::winner, S::jump,
                           S::drums},
                .bulletContainer = false,
                .effectCleanup = false,
                .clamps = {.top = true, .bottom = true, .left = true},
                .wonPanel = false,
                .controls = {.jump = JumpKind::once,
                             .spaceKeyJumps = false,
                             .scrollAnchor = 450,
                             .stagePoint = StagePoint::local,
                             .clickOnly = true},
            };
        // Shares the scroll anchor of 450 and StagePoint::local with levels 4 and 5, but takes its
        // sounds from the rifle preset and leaves the jump at its default. Only this row and level
        // 11 set wholeDistance.
        case 6:
            return {
                .number = 6,
                .map = "maps/bolum_06.tmj",
                .totalBarrel = 4,
                .totalBlock = 28,
                .sounds = presets::rifleSounds(),
                .volumeKinds =
                    presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}),
                .wholeDistance = true,
                .clamps = {.top = true},
                .controls = {.scrollAnchor = 450, .stagePoint = StagePoint::local},
            };
        // Clamps top, bottom and left like level 5, yet also sets a follow point, the same {1080,
        // 300} as level 2.
        case 7:
            return {
                .number = 7,
                .map = "maps/bolum_07.tmj",
                .totalBarrel = 2,
                .totalBlock = 29,
                .sounds = presets::rifleSounds(),
                .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
                .clamps = {.top = true, .bottom = true, .left = true},
                .hooks = {.follow = CameraFollow{1080, 300}},
            };
        // One of the three launcher rows, with 9 and 13. They share launcherSounds(), the left
        // clamp, idleLegsFrame 11, handlerOnJoystick, weaponDrop 20 and muzzle 138, so a change to
        // one of these values probably belongs in all three.
        case 8:
            return {
                .number = 8,
                .map = "maps/bolum_08.tmj",
                .totalBarrel = 1,
                .totalBlock = 28,
                .sounds = presets::launcherSounds(),
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
                .clamps = {.left = true},
                .idleLegsFrame = 11,
                .controls = {.handlerOnJoystick = true, .weaponDrop = 20, .muzzle = 138},
                .hooks = {.follow = CameraFollow{2400, 300}},
            };
        // The launcher values of level 8, plus terrorSab, joyGate and StagePoint::cameraFollow.
        // Level 12 is the only other row with that stage point, and it sets joyGate as well.
        case 9:
            return {
                .number = 9,
                .map = "maps/bolum_09.tmj",
                .totalBarrel = 1,
                .totalBlock = 27,
                .sounds = presets::launcherSounds(),
                .bombContainer = true,
                .volumeKinds =
                    presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}),
                .clamps = {.left = true},
                .idleLegsFrame = 11,
                .controls = {.handlerOnJoystick = true,
                             .stagePoint = StagePoint::cameraFollow,
                             .joyGate = true,
                             .weaponDrop = 20,
                             .muzzle = 138},
                .hooks = {.follow = CameraFollow{1840, 300}},
            };
        // First of the three splash rows, 10 to 12. Each sets the splash sound, splashContainer
        // and commandoSplashes together, along with a fallDepth.
        case 10:
            return {
                .number = 10,
                .map = "maps/bolum_10.tmj",
                .totalBarrel = 1,
                .totalBlock = 29,
                .sounds = presets::rifleSounds({S::splash}),
                .heliContainer = true,
                .splashContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}),
                .commandoSplashes = true,
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{180, 180}, .fallDepth = 900},
            };
        // The only row with removesAfterLoss, wholeAim and heliHitByOwnBullets. It sets both the
        // heli and the splash container, as level 10 does, and adds the bomb container and the jet
        // volume kind.
        case 11:
            return {
                .number = 11,
                .map = "maps/bolum_11.tmj",
                .totalBarrel = 2,
                .totalBlock = 24,
                .sounds = presets::rifleSounds({S::splash}),
                .heliContainer = true,
                .bombContainer = true,
                .splashContainer = true,
                .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab,
                                                     K::bomberTerror, K::terrorSab, K::jet}),
                .wholeDistance = true,
                .removesAfterLoss = true,
                .commandoSplashes = true,
                .controls = {.scrollAnchor = 550, .wholeAim = true},
                .hits = {.heliStep = true, .heliHitByOwnBullets = true},
                .hooks = {.follow = CameraFollow{200, 200}, .fallDepth = 900},
            };
        // A splash row without the heli container, so K::heli is absent from its volume kinds too.
        // Its fallDepth is 1232, where the other rows that set one use 900; copying a neighbour's
        // value here would change the level.
        case 12:
            return {
                .number = 12,
                .map = "maps/bolum_12.tmj",
                .totalBarrel = 3,
                .totalBlock = 29,
                .sounds = presets::rifleSounds({S::splash}),
                .splashContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::kilicli, K::kilicliSab, K::terrorSab, K::jet}),
                .commandoSplashes = true,
                .controls = {.scrollAnchor = 550,
                             .stagePoint = StagePoint::cameraFollow,
                             .joyGate = true},
                .hooks = {.follow = CameraFollow{500, 200}, .fallDepth = 1232},
            };
        // The same as level 8 except for the number, the map, 30 blocks instead of 28, and a
        // follow point at x = 700 instead of 2400.
        case 13:
            return {
                .number = 13,
                .map = "maps/bolum_13.tmj",
                .totalBarrel = 1,
                .totalBlock = 30,
                .sounds = presets::launcherSounds(),
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds({K::deccal, K::kilicli, K::kilicliSab}),
                .clamps = {.left = true},
                .idleLegsFrame = 11,
                .controls = {.handlerOnJoystick = true, .weaponDrop = 20, .muzzle = 138},
                .hooks = {.follow = CameraFollow{700, 300}},
            };
        // The only row with the tank volume kind and hits.tankHologram. It sets joyGate but leaves
        // the stage point at its default, unlike levels 9 and 12.
        case 14:
            return {
                .number = 14,
                .map = "maps/bolum_14.tmj",
                .totalBarrel = 1,
                .totalBlock = 28,
                .sounds = presets::rifleSounds(),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds =
                    presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::tank}),
                .controls = {.joyGate = true},
                .hits = {.heliStep = true, .tankHologram = true},
                .hooks = {.follow = CameraFollow{700, 300}},
            };
        // Has the same volume kinds as levels 16 to 18, but neither their extra sound nor a
        // fallDepth, which stays at its default.
        case 15:
            return {
                .number = 15,
                .map = "maps/bolum_15.tmj",
                .totalBarrel = 1,
                .totalBlock = 20,
                .sounds = presets::rifleSounds(),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{700, 300}},
            };
        // From here to level 20 the rows agree on the orvelScream sound, both the heli and the
        // bomb container, heliStep, the follow point {300, 300} and a fallDepth of 900. They
        // differ in their totals and in the volume kinds.
        case 16:
            return {
                .number = 16,
                .map = "maps/bolum_16.tmj",
                .totalBarrel = 2,
                .totalBlock = 25,
                .sounds = presets::rifleSounds({S::orvelScream}),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
            };
        // Differs from level 16 only in its number, its map and its 26 blocks instead of 25.
        case 17:
            return {
                .number = 17,
                .map = "maps/bolum_17.tmj",
                .totalBarrel = 2,
                .totalBlock = 26,
                .sounds = presets::rifleSounds({S::orvelScream}),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
            };
        // Level 17 with other totals: 1 barrel instead of 2, and 19 blocks instead of 26.
        case 18:
            return {
                .number = 18,
                .map = "maps/bolum_18.tmj",
                .totalBarrel = 1,
                .totalBlock = 19,
                .sounds = presets::rifleSounds({S::orvelScream}),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds(
                    {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
            };
        // Adds bombali, jet and mini to the volume kinds of level 18. Only this row and the next
        // name bombali and mini.
        case 19:
            return {
                .number = 19,
                .map = "maps/bolum_19.tmj",
                .totalBarrel = 6,
                .totalBlock = 18,
                .sounds = presets::rifleSounds({S::orvelScream}),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab,
                                                     K::bomberTerror, K::bombali, K::jet, K::mini}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
            };
        // Carries the same settings as level 19, apart from its map and its totals of 1 barrel and
        // 25 blocks.
        case 20:
            return {
                .number = 20,
                .map = "maps/bolum_20.tmj",
                .totalBarrel = 1,
                .totalBlock = 25,
                .sounds = presets::rifleSounds({S::orvelScream}),
                .heliContainer = true,
                .bombContainer = true,
                .volumeKinds = presets::volumeKinds({K::deccal, K::heli, K::kilicli, K::kilicliSab,
                                                     K::bomberTerror, K::bombali, K::jet, K::mini}),
                .hits = {.heliStep = true},
                .hooks = {.follow = CameraFollow{300, 300}, .fallDepth = 900},
            };
    }
    // Reached for 0, negative numbers and anything above 20, so a loop that runs one too far stops
    // with "no level 21" instead of getting an empty configuration.
    throw std::out_of_range("no level " + std::to_string(number));
}

}  // namespace testing_support
