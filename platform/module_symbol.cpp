/*
 * Maps a module's file, has its own name checked, and only then looks up the symbol. Every refusal
 * goes through one local lambda that throws, so the lines after a check can rely on it having
 * passed.
 */
#include "platform/module_symbol.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/module_mapping.h"
#include "platform/one_line.h"

namespace pf {

void* moduleSymbol(const std::filesystem::path& folder, const std::string& name,
                   const char* symbol) {
    const auto file = folder / (name + ".so");
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(oneLine(file.string() + ": " + why));
    };
    std::error_code ec;
    // With an error_code this call returns false where it would otherwise throw, so a path that
    // cannot be examined gets the same one-line message.
    if (!std::filesystem::is_regular_file(file, ec)) fail("no such module file");
    const ModuleMapping mapping = mapModuleFile(file);
    if (!mapping.handle) fail(mapping.fault);
    if (const std::string refusal = ownNameRefusal(mapping.handle, name); !refusal.empty()) {
        // Must come before `fail`, which throws and would leave the handle open. The refusal is a
        // string of its own, so it stays readable after the unmapping.
        unmapModuleFile(file, mapping.handle);
        fail(refusal);
    }
    // The mapping stays, as the loader's do: what the symbol refers to lives in it.
    void* found = ::dlsym(mapping.handle, symbol);
    if (!found) fail(std::string("exports no ") + symbol);
    return found;
}

}  // namespace pf
