#include "platform/module_mapping.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/module.h"
#include "platform/one_line.h"
#include "platform/shared_object_check.h"

namespace pf {

namespace {

struct Stamp {
    std::filesystem::path file;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    // A write changes the status time too, and nothing can set that back.
    timespec modified{}, changed{};
};

// Mappings stay for the life of the process (modules are never unmapped), so these do too.
std::vector<Stamp>& stamps() {
    static std::vector<Stamp> all;
    return all;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct Range {
    uintptr_t from = 0, to = 0;
    int protection = 0;
};

// The parts of this process's memory that are pages of the file.
std::vector<Range> rangesOf(const struct stat& file) {
    std::vector<Range> found;
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return found;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        uintmax_t from = 0, to = 0, offset = 0, inode = 0;
        unsigned major = 0, minor = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%jx-%jx %7s %jx %x:%x %ju", &from, &to, perms, &offset, &major,
                        &minor, &inode) != 7 ||
            inode != file.st_ino || makedev(major, minor) != file.st_dev) {
            continue;
        }
        int protection = PROT_NONE;
        if (perms[0] == 'r') protection |= PROT_READ;
        if (perms[1] == 'w') protection |= PROT_WRITE;
        if (perms[2] == 'x') protection |= PROT_EXEC;
        found.push_back({static_cast<uintptr_t>(from), static_cast<uintptr_t>(to), protection});
    }
    std::fclose(maps);
    return found;
}

// Word by word, unseen by the address checker: a module's data holds the red zones it keeps
// around its globals, which are there to be copied, not read by the program.
__attribute__((no_sanitize_address)) void copyWords(const volatile uint64_t* from, uint64_t* to,
                                                    size_t words) {
    for (size_t n = 0; n < words; ++n) to[n] = from[n];
}

// Puts private memory holding the same bytes, with the same protection, in place of each
// range. What went wrong, or an empty text.
std::string moveToPrivateMemory(const std::vector<Range>& ranges) {
    for (const Range& r : ranges) {
        const size_t size = r.to - r.from;
        void* copy =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (copy == MAP_FAILED) return std::string("no memory to load it: ") + std::strerror(errno);
        // A page the module keeps unreadable has nothing to copy.
        if (r.protection & PROT_READ) {
            copyWords(reinterpret_cast<const volatile uint64_t*>(r.from),
                      static_cast<uint64_t*>(copy), size / sizeof(uint64_t));
        }
        if (::mprotect(copy, size, r.protection) != 0 ||
            ::mremap(copy, size, size, MREMAP_MAYMOVE | MREMAP_FIXED,
                     reinterpret_cast<void*>(r.from)) == MAP_FAILED) {
            ::munmap(copy, size);
            return std::string("cannot hold it in memory: ") + std::strerror(errno);
        }
    }
    return {};
}

}  // namespace

ModuleMapping mapModuleFile(const std::filesystem::path& file) {
    ModuleMapping out;
    struct stat now {};
    if (::stat(file.c_str(), &now) != 0) {
        out.fault = std::string("cannot be read: ") + std::strerror(errno);
        return out;
    }
    auto& all = stamps();
    // The loader hands out the mapping it has for a path it mapped before, whatever the file.
    const auto known =
        std::find_if(all.begin(), all.end(), [&](const Stamp& s) { return s.file == file; });
    if (known != all.end() && now.st_dev == known->device && now.st_ino == known->inode &&
        (now.st_size != known->size || !sameTime(now.st_mtim, known->modified) ||
         !sameTime(now.st_ctim, known->changed))) {
        out.fault = "written over since the game loaded it; restart the game to play it";
        return out;
    }
    if (known == all.end()) {
        out.fault = sharedObjectFault(file);
        if (!out.fault.empty()) return out;
    }
    out.handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!out.handle) {
        out.fault = ::dlerror();
        return out;
    }
    // Under another name the loader may hand out a mapping of the same file, made before: its
    // pages are private already, and none of the file is left to move.
    out.fault = moveToPrivateMemory(rangesOf(now));
    if (!out.fault.empty()) {
        ::dlclose(out.handle);
        out.handle = nullptr;
        return out;
    }
    if (known == all.end())
        all.push_back({file, now.st_dev, now.st_ino, now.st_size, now.st_mtim, now.st_ctim});
    return out;
}

void unmapModuleFile(const std::filesystem::path& file, void* handle) {
    auto& all = stamps();
    std::erase_if(all, [&](const Stamp& s) { return s.file == file; });
    ::dlclose(handle);
}

std::string ownNameRefusal(void* handle, const std::string& name) {
    const auto* ownName = static_cast<const char*>(::dlsym(handle, kModuleNameSymbol));
    if (!ownName) return "not a module of this game";
    const std::string own(ownName, ::strnlen(ownName, kLongestModuleName + 1));
    return own == name ? "" : "is the module " + excerpt(own) + ", not " + name;
}

}  // namespace pf
