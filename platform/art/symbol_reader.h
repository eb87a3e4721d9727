// Reads the symbols of one library file into checked Symbols (see assets/art/FORMAT.md).
// References between symbols are checked later, once every file is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/art_error.h"
#include "platform/art/palette.h"
#include "platform/art/primitive_reader.h"
#include "platform/art/symbol.h"

namespace pf::art {

using NamedShapes = std::map<std::string, std::vector<PrimitiveSpec>>;

// A symbol with any fault is reported and left out.
std::vector<Symbol> readSymbols(const nlohmann::json& symbols, const std::string& file,
                                const Palette& palette, const NamedShapes& shapes,
                                Problems& problems);

}  // namespace pf::art
