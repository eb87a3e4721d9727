// The table of enemy kinds.
#include "actors/kind.h"

#include <array>

#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/dreska_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/heli_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/mini_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/tank_mc.h"
#include "actors/teneke_point_mc.h"
#include "actors/terror_mc.h"
#include "actors/terror_sab_mc.h"

namespace commando {
namespace {

// Gives every class a maker of the same signature, so the table can hold them side by side. T
// needs a default constructor and must derive from Figure.
template <class T>
std::shared_ptr<Figure> make() {
    // Shared ownership matters beyond the return type: heliMc takes weak_from_this() to hear its
    // rotor sound end, and that finds nothing for an object without a shared owner.
    return std::make_shared<T>();
}

using D = DeathEffect;

// Tougher and rarer enemies are worth more in the endless mode.
constexpr std::array<KindRow, kKinds> kRows = {{
    {Kind::terror, "terror", "terrorMc", make<terrorMc>, D::bones, 5, 1, '1'},
    {Kind::kelAdam, "kelAdam", "kelAdamMc", make<kelAdamMc>, D::kanEffect, 10, 2, '3'},
    {Kind::sniperci, "", "sniperciMc", make<sniperciMc>, D::boom, 0, 0, '6'},
    {Kind::flameBuba, "", "flameBubaMc", make<flameBubaMc>, D::boom, 0, 0, 'f'},
    {Kind::chainSaw, "chainSaw", "chainSawMc", make<chainSawMc>, D::chainDie, 10, 3, '7'},
    {Kind::deccal, "deccal", "deccalMc", make<deccalMc>, D::deccalDie, 10, 4, '8'},
    {Kind::heli, "", "heliMc", make<heliMc>, D::boom, 0, 0, 'h'},
    {Kind::kilicli, "kilicli", "kilicliMc", make<kilicliMc>, D::kilicliDie, 5, 5, '9'},
    {Kind::kilicliSab, "kilicliSab", "kilicliSabMc", make<kilicliSabMc>, D::kilicliDie, 0, 0, '0'},
    {Kind::bomberTerror, "bomberTerror", "bomberTerrorMc", make<bomberTerrorMc>, D::boom, 20, 6,
     't'},
    {Kind::terrorSab, "", "terrorSabMc", make<terrorSabMc>, D::boom, 0, 0, '2'},
    {Kind::tank, "tank", "tankMc", make<tankMc>, D::holo, 0, 0, 'k'},
    {Kind::bombali, "bombali", "bombaliMc", make<bombaliMc>, D::boom, 15, 7, 'b'},
    {Kind::jet, "jet", "jetMc", make<jetMc>, D::boom, 50, 8, '4'},
    {Kind::mini, "mini", "miniMc", make<miniMc>, D::boom, 100, 9, '5'},
    {Kind::tenekePoint, "teneke", "tenekePointMc", make<tenekePointMc>, D::boom, 0, 0, 0},
    {Kind::dreska, "", "dreskaMc", make<dreskaMc>, D::boom, 0, 0, 0},
}};

// Row i must hold the kind numbered i: heli is the seventh row, so Kind::heli must be 6.
constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].kind) != i) return false;
    return true;
}
// Stops the build when a row is out of place, because rowOf() would otherwise return another
// kind's row.
static_assert(inKindOrder(), "one row per kind, in the order of Kind");

}  // namespace

std::span<const KindRow> kindRows() {
    return kRows;
}

// Indexes directly with no range check, so the kind must be one that has a row.
const KindRow& rowOf(Kind kind) {
    return kRows[static_cast<std::size_t>(kind)];
}

const KindRow* rowTagged(std::string_view tag) {
    // Five rows, such as sniperci and heli, have an empty tag. Without this test an empty tag
    // would match sniperci, the first of them.
    if (tag.empty()) return nullptr;
    // Whole tags are compared, so "kilicliSab" passes over the kilicli row and "teneke" finds
    // tenekePoint.
    for (const KindRow& row : kRows)
        if (row.tag == tag) return &row;
    // An unknown tag gives null, so callers must test the result.
    return nullptr;
}

}  // namespace commando
