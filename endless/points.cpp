/*
 * Finds an enemy's points through its row in the kind table.
 */
#include "endless/points.h"

#include "actors/kind.h"

namespace commando {

int pointsFor(const std::string& kindTag) {
    const KindRow* row = rowTagged(kindTag);
    return row ? row->endlessPoints : 0;
}

}  // namespace commando
