/*
 * Builds a figure from its art symbol, then looks up its parts by name, so the children must exist
 * first.
 */
#include "actors/figure.h"

namespace commando {

Figure::Figure(const pf::art::Library& art, const std::string& symbol) {
    art.build(*this, symbol);
    bindParts();
}

void Figure::bindParts() {
    ghost = getChildByName("ghost");
    ghostBottom = getChildByName("ghostBottom");
    legs = childAs<pf::Clip>("legs");
    health = childAs<pf::Clip>("health");
}

}  // namespace commando
