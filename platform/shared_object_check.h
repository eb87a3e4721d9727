// Whether a file is a whole ELF shared object for this machine, checked before it is mapped:
// the dynamic loader maps segments beyond a truncated file's end and faults on first touch.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

// What keeps the file from being loaded, or an empty text.
std::string sharedObjectFault(const std::filesystem::path& file);

}  // namespace pf
