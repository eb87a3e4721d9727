/*
 * Opens, writes and closes in one call, keeping the first fault met as the text to return. A
 * failed open returns before the clean-up, so whatever stood at the path stays.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pf {

namespace {

std::string writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from `done`; a signal's
        // interruption is simply retried.
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return std::strerror(errno);
        if (put == 0) return "the file takes no more bytes";
        done += static_cast<size_t>(put);
    }
    return {};
}

}  // namespace

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::strerror(errno);
    std::string fault = writeAll(fd, bytes);
    // Some file systems tell a full disk only when the file is closed.
    if (::close(fd) != 0 && fault.empty()) fault = std::strerror(errno);
    struct stat info {};
    // Asked without following links, so a link or a device is never unlinked.
    if (!fault.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(path.c_str());
    return fault;
}

}  // namespace pf
