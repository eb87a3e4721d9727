/*
 * Refills the cast cache with one entry a child, nulls included, so that indices match the
 * container's.
 */
#include "runtime/world/figure_casts.h"

namespace commando {

void FigureCasts::castAgain(const pf::Container& figures) {
    casts_.clear();
    for (const pf::DisplayPtr& child : figures.children())
        casts_.push_back(dynamic_cast<Figure*>(child.get()));
    of_ = &figures;
    version_ = figures.childrenVersion();
}

}  // namespace commando
