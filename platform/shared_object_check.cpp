/*
 * Reads the ELF header and program header table with plain file reads and compares the ranges they
 * declare with the file's length, mapping nothing. The checks build on each other: the file type,
 * the magic bytes, the header's fields, then the segments, and the first one that fails supplies
 * the returned text. Machine, byte order and word size are fixed at compile time from the build's
 * own target, so a file passes only if it matches the running program.
 */
#include "platform/shared_object_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pf {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#else
#error "no ELF machine number known for this processor"
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Reads exactly size bytes or fails. pread may return fewer than asked, so the loop continues from
// where it stopped; a return of 0 means the file ended early and counts as failure.
bool readAt(int fd, void* into, size_t size, off_t at) {
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, static_cast<char*>(into) + done, size - done,
                              at + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

// True when [offset, offset + size) lies inside a file of the given length.
bool inside(uint64_t offset, uint64_t size, uint64_t length) {
    // Subtracting avoids the overflow that offset + size could have with huge values from a file.
    // With length 1000, offset 900 and size 200, only 100 bytes remain, so the answer is false.
    return offset <= length && size <= length - offset;
}

std::string headerFault(const ElfW(Ehdr) & header, uint64_t length) {
    // Comes first because the layout and byte order of the later fields hold only for a file of
    // this class and encoding.
    if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder ||
        header.e_machine != kMachine) {
        return "an ELF file for another machine";
    }
    if (header.e_type != ET_DYN) return "an ELF file that is not a shared object";
    // The entry size must match exactly, as the table is later read straight into an array of
    // ElfW(Phdr).
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return "an ELF file without a valid program header table";
    if (!inside(header.e_phoff, uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), length))
        return "truncated: its program header table ends beyond the file's end";
    // Not needed to load, but where the linker puts them: past every segment, at the end.
    if (header.e_shnum != 0 &&
        !inside(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize, length))
        return "truncated: its section header table ends beyond the file's end";
    return {};
}

}  // namespace

std::string sharedObjectFault(const std::filesystem::path& file) {
    int fd;
    do {
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the regular
        // file test below then turns it away.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return "not a regular file";
    const auto length = static_cast<uint64_t>(info.st_size);

    ElfW(Ehdr) header{};
    // A file shorter than the header is still read as far as it goes, so 10 bytes that start with
    // the magic are reported as truncated, and 2 bytes as not ELF.
    const size_t head = std::min<uint64_t>(length, sizeof header);
    if (!readAt(fd, &header, head, 0)) return "cannot be read";
    if (head < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (head < sizeof header) return "truncated: no whole ELF header";
    if (auto fault = headerFault(header, length); !fault.empty()) return fault;

    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)),
                static_cast<off_t>(header.e_phoff))) {
        return "cannot read its program header table";
    }
    bool loadable = false;
    for (const auto& segment : segments) {
        // Applied before the type is looked at, so segments that are not loaded must lie inside
        // the file too.
        if (!inside(segment.p_offset, segment.p_filesz, length))
            return "truncated: a segment ends beyond the file's end";
        if (segment.p_type != PT_LOAD) continue;
        loadable = true;
        if (segment.p_filesz > segment.p_memsz)
            return "a loadable segment larger on file than in memory";
    }
    if (!loadable) return "an ELF file with no loadable segment";
    return {};
}

}  // namespace pf
