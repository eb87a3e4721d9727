// Module files mapped once and then held in memory of their own. The dynamic loader maps a
// file's pages where they lie, so a module file written over in place (cp over it, even with
// the same bytes) would change the code and data of the live module, and of its unloading at
// exit, under it: right after mapping, every page is moved to private memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace pf {

inline constexpr size_t kLongestModuleName = 64;

struct ModuleMapping {
    void* handle = nullptr;  // from dlopen; nullptr when `fault` says why not
    std::string fault;
};

// The mapping of the file: made by the first call for a path, handed out again by later ones
// as long as the file is the one mapped. A file written over since is refused; a file
// replaced by a rename leaves the mapping of the old one in use, as the loader does.
ModuleMapping mapModuleFile(const std::filesystem::path& file);

// Gives the handle back, for a file refused once mapped.
void unmapModuleFile(const std::filesystem::path& file, void* handle);

// Why a mapped file is not the module `name` (empty when it is): it states no name of its own,
// or another module's, so that a link or a copy would play that module under this name.
std::string ownNameRefusal(void* handle, const std::string& name);

}  // namespace pf
