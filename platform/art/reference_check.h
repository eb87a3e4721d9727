// Checks between symbols, once every file is read: every nested instance names a symbol
// that exists, no symbol contains itself, and no chain of symbols nests too deep to build.
#pragma once

#include <map>
#include <string>

#include "platform/art/art_error.h"
#include "platform/art/symbol.h"

namespace pf::art {

void checkReferences(const std::map<std::string, Symbol>& symbols, Problems& problems);

}  // namespace pf::art
