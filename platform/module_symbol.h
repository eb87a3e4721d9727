// A value that a module file exports, read without making the module's root.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

// The address of `symbol` in the module `name` under `folder`: the file is mapped as the
// loader maps it and refused as the loader refuses it. Throws, with one line naming the file,
// when the file is missing or broken, is another module's, or exports no such symbol.
void* moduleSymbol(const std::filesystem::path& folder, const std::string& name,
                   const char* symbol);

}  // namespace pf
