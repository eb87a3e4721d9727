// The kinds of enemy, and what each one is in one row: its tag, class, death, endless worth,
// developer key. Each actor class names its own kind as `kind`; a level keeps the latest
// figure of each, and sets the sound volume of the kinds its settings list.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace commando {

class Figure;

enum class Kind {
    terror,
    kelAdam,
    sniperci,
    flameBuba,
    chainSaw,
    deccal,
    heli,
    kilicli,
    kilicliSab,
    bomberTerror,
    terrorSab,
    tank,
    bombali,
    jet,
    mini,
    tenekePoint,
    dreska,
};

constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::dreska) + 1;

// The effect a kind leaves when it is killed with a health clip (chainDie, deccalDie, holo)
// or without one (bones, kanEffect, kilicliDie); any other death is the plain explosion.
enum class DeathEffect { boom, bones, kanEffect, kilicliDie, chainDie, deccalDie, holo };

struct KindRow {
    Kind kind;
    // The name a figure of the kind gives itself when it is added; empty for none.
    std::string_view tag;
    // The art symbol its class is bound to, and the class.
    const char* symbol;
    std::shared_ptr<Figure> (*make)();
    DeathEffect death;
    // What the endless mode scores for taking one out of play.
    int endlessPoints;
    // The refill spawner's draw that drops one (1 ... 9); 0 for a kind it never drops.
    int endlessDraw;
    // The key that spawns one ahead of the commando with developer keys on; 0 for none.
    char developerKey;
};

// Every kind, in the order of Kind.
std::span<const KindRow> kindRows();
const KindRow& rowOf(Kind kind);
// The row whose tag is `tag`, or null (an empty tag names no kind).
const KindRow* rowTagged(std::string_view tag);
inline std::string tagOf(Kind kind) {
    return std::string(rowOf(kind).tag);
}

}  // namespace commando
