#include "endless/points.h"

#include <string_view>

namespace commando {
namespace {

struct Worth {
    std::string_view tag;
    int points;
};

// Tougher and rarer enemies are worth more.
constexpr Worth kTable[] = {
    {"kilicli", 5},  {"terror", 5},        {"kelAdam", 10}, {"chainSaw", 10}, {"deccal", 10},
    {"bombali", 15}, {"bomberTerror", 20}, {"jet", 50},     {"mini", 100},
};

}  // namespace

int pointsFor(const std::string& kindTag) {
    for (const Worth& w : kTable) {
        if (w.tag == kindTag) return w.points;
    }
    return 0;
}

}  // namespace commando
