/*
 * Looks up a child clip by name and turns a failed lookup into an exception, so callers get a
 * reference and need no null check.
 */
#include "shell/art_child.h"

#include "platform/art/art_error.h"

namespace commando {

pf::Clip& requireClip(const pf::Container& parent, const std::string& name) {
    auto* clip = parent.childAs<pf::Clip>(name);
    if (!clip)
        throw pf::art::ArtError("shell art: '" + parent.name() + "' has no clip named '" + name +
                                "'");
    return *clip;
}

}  // namespace commando
