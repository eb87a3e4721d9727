/*
 * Holds the settings of levels 1 to 20 in one table, built on the first call of levelConfig and
 * read-only from then on. Each level starts as a Row, which configOf turns into a LevelConfig. The
 * rare settings that have no column in Row are then set on single entries at the end of
 * buildTable. The position of a row is what gives a level its number, so rows must not be
 * reordered.
 */
#include "runtime/level_config.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace commando {
namespace {

using S = LevelSound;
using K = Kind;

// Order matters, as the sounds are loaded in it. buildTable copies these lists, so they must be
// initialised before the first call of levelConfig.
const std::vector<S> kRifleSounds = {S::reloadRifle, S::rifle, S::pain1,  S::pain2, S::pain3,
                                     S::pain4,       S::fail,  S::winner, S::jump,  S::drums};
// The grenade levels load no reload sound, and a scream for the stakes they may have.
const std::vector<S> kLauncherSounds = {S::rifle, S::pain1,  S::pain2, S::pain3, S::pain4,
                                        S::fail,  S::winner, S::jump,  S::drums, S::orvelScream};

// Takes the list by value, so the shared one stays as it is and the extra sound loads last.
std::vector<S> plus(std::vector<S> sounds, S extra) {
    sounds.push_back(extra);
    return sounds;
}

// Every level with a world step sets these five first.
std::vector<K> kinds(std::initializer_list<K> further) {
    // kinds({}) therefore still gives five kinds; a level that wants none has to pass a bare {}
    // instead.
    std::vector<K> out = {K::terror, K::kelAdam, K::sniperci, K::flameBuba, K::chainSaw};
    out.insert(out.end(), further);
    return out;
}

// The rows are filled by position. The four flags stand side by side, so two of them swapped would
// still compile and give a level the wrong containers.
struct Row {
    int barrels;
    int blocks;
    std::vector<S> sounds;
    bool heli, bullet, bomb, splash;
    std::vector<K> volumeKinds;
    Clamps clamps;
};

// The values are top, bottom, left, right.
constexpr Clamps kRight{false, false, false, true};
constexpr Clamps kTopRight{true, false, false, true};
constexpr Clamps kLeftRight{false, false, true, true};
constexpr Clamps kAll{true, true, true, true};

// Fields without a column in Row keep the defaults of LevelConfig, such as 16 for idleLegsFrame.
LevelConfig configOf(int number, const Row& row) {
    LevelConfig c;
    c.number = number;
    char map[48];
    // Level 3 gives maps/bolum_03.tmj; the zero keeps the names at two digits.
    std::snprintf(map, sizeof map, "maps/bolum_%02d.tmj", number);
    c.map = map;
    c.totalBarrel = row.barrels;
    c.totalBlock = row.blocks;
    c.sounds = row.sounds;
    c.heliContainer = row.heli;
    c.bulletContainer = row.bullet;
    c.bombContainer = row.bomb;
    c.splashContainer = row.splash;
    c.volumeKinds = row.volumeKinds;
    c.clamps = row.clamps;
    return c;
}

std::array<LevelConfig, 20> buildTable() {
    // With auto these become initializer lists, the type kinds takes. They are valid only inside
    // buildTable, but kinds copies them into its vector.
    const auto heliWave = {K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror};
    const auto lateWave = {K::deccal,       K::heli,    K::kilicli, K::kilicliSab,
                           K::bomberTerror, K::bombali, K::jet,     K::mini};
    const std::vector<S> orvel = plus(kRifleSounds, S::orvelScream);
    const std::vector<S> water = plus(kRifleSounds, S::splash);
    // Written out rather than made with plus, because bonus loads before fail and not at the end.
    const std::vector<S> card = {S::reloadRifle, S::rifle, S::pain1,  S::pain2, S::pain3, S::pain4,
                                 S::bonus,       S::fail,  S::winner, S::jump,  S::drums};
    const std::vector<S> scare = {S::switchClick, S::step1, S::step2, S::fail,
                                  S::winner,      S::jump,  S::drums};

    // barrels, blocks, sounds, heli, bullet, bomb, splash, volume kinds, clamps
    const std::array<Row, 20> rows = {{
        {2, 23, kRifleSounds, true, true, true, false,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror, K::terrorSab}),
         kTopRight},
        {5, 29, plus(kRifleSounds, S::gate), true, true, false, false,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab}), kRight},
        {4, 30, kRifleSounds, true, true, false, false,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}), kRight},
        {6, 29, card, false, true, false, false, kinds({}), kTopRight},
        // Level 5 runs a world step of its own: no volumes, every edge clamped.
        {0, 4, scare, false, false, false, false, {}, kAll},
        {4, 28, kRifleSounds, false, true, false, false,
         kinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}), kTopRight},
        {2, 29, kRifleSounds, false, true, false, false,
         kinds({K::deccal, K::kilicli, K::kilicliSab}), kAll},
        {1, 28, kLauncherSounds, false, true, true, false,
         kinds({K::deccal, K::kilicli, K::kilicliSab}), kLeftRight},
        {1, 27, kLauncherSounds, false, true, true, false,
         kinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab}), kLeftRight},
        {1, 29, water, true, true, false, true,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::terrorSab}), kRight},
        {2, 24, water, true, true, true, true,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::bomberTerror, K::terrorSab,
                K::jet}),
         kRight},
        {3, 29, water, false, true, false, true,
         kinds({K::deccal, K::kilicli, K::kilicliSab, K::terrorSab, K::jet}), kRight},
        {1, 30, kLauncherSounds, false, true, true, false,
         kinds({K::deccal, K::kilicli, K::kilicliSab}), kLeftRight},
        {1, 28, kRifleSounds, true, true, true, false,
         kinds({K::deccal, K::heli, K::kilicli, K::kilicliSab, K::tank}), kRight},
        {1, 20, kRifleSounds, true, true, true, false, kinds(heliWave), kRight},
        {2, 25, orvel, true, true, true, false, kinds(heliWave), kRight},
        {2, 26, orvel, true, true, true, false, kinds(heliWave), kRight},
        {1, 19, orvel, true, true, true, false, kinds(heliWave), kRight},
        {6, 18, orvel, true, true, true, false, kinds(lateWave), kRight},
        {1, 25, orvel, true, true, true, false, kinds(lateWave), kRight},
    }};

    // Row 0 becomes level 1. A row left out of the 20 would still compile and leave the last level
    // with zero counts and no sounds.
    std::array<LevelConfig, 20> table;
    for (int i = 0; i < 20; ++i) table[i] = configOf(i + 1, rows[i]);

    // These changes must follow the loop, which overwrites whole entries.
    LevelConfig& first = table[0];
    first.hintClips = {"uyar_jump", "uyar_2jump", "uyar_shoot", "uyar_kill"};

    LevelConfig& scare5 = table[4];
    scare5.writesBarrelNo = false;
    scare5.effectCleanup = false;

    // Plain indices are one below the level: 5 is level 6 and 10 is level 11. The loops below list
    // level numbers and take the 1 off themselves.
    table[5].wholeDistance = true;
    table[10].wholeDistance = true;
    table[10].removesAfterLoss = true;
    for (int level : {8, 9, 13}) table[level - 1].idleLegsFrame = 11;
    // The same three levels have the splash container and the splash sound in their rows.
    for (int level : {10, 11, 12}) table[level - 1].commandoSplashes = true;
    return table;
}

}  // namespace

// The returned reference stays valid until the program ends, so callers may keep it. Numbers 0 and
// 21 throw, while 20 reads the last entry, table[19].
const LevelConfig& levelConfig(int number) {
    static const std::array<LevelConfig, 20> table = buildTable();
    if (number < 1 || number > 20) throw std::out_of_range("no level " + std::to_string(number));
    return table[number - 1];
}

}  // namespace commando
