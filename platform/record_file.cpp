/*
 * Moves whole files between memory and disk with POSIX calls, and reports failures as text built
 * from errno. A replacement goes through a temporary sibling in a fixed order: write, sync, close,
 * rename, sync the folder. Until the rename the old file keeps its name, so a crash before it
 * costs only the new contents. Descriptors are held by Descriptor, which closes them on early
 * returns, and the two functions that set a file aside share one numbering.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace pf {

namespace {

// Takes the error code by value, so errno is read before the string work here can change it.
std::string describe(const char* step, const std::filesystem::path& path, int code) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(code);
}

// Closes on every path out of the functions below.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Close reports write-back errors on some file systems, so its result counts.
    int close() {
        int result = ::close(fd_);
        // Forgotten even when close fails, so that the destructor cannot close the same number
        // again after it has been given to another file.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        // A signal can interrupt open before it finishes, hence the retry. O_CLOEXEC keeps the
        // descriptor out of programs the process starts, and mode matters only when a file is
        // created.
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take less than it was offered: if it takes 8192 of 10000 bytes, the next call
        // offers the remaining 1808. An empty text makes no call and succeeds. On failure errno is
        // still that of write.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// A new file of our own, never one found there: whatever holds the name (a temporary file
// left by a crash, or a link planted to get another file overwritten) is removed first, and
// the name is opened only if nothing took it again meanwhile.
int createFresh(const std::filesystem::path& file) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    int fd = openRetrying(file.c_str(), kFlags, 0644);
    // Only a name already taken leads to the removal below; other errors go back to the caller
    // with errno intact.
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(file.c_str()) != 0) return -1;
    return openRetrying(file.c_str(), kFlags, 0644);
}

// Makes the rename itself durable. File systems that cannot sync a folder say so with
// EINVAL; the rename has happened there all the same.
std::string syncFolder(const std::filesystem::path& folder) {
    // fsync needs a descriptor, and a folder can be opened only for reading.
    Descriptor dir(openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!dir.valid()) return describe("cannot open folder", folder, errno);
    if (::fsync(dir.get()) != 0 && errno != EINVAL) {
        return describe("cannot sync folder", folder, errno);
    }
    return {};
}

}  // namespace

RecordFileRead readRecordFile(const std::filesystem::path& file) {
    RecordFileRead result;
    // Non-blocking, so that a FIFO at the record's path cannot hold up the start.
    Descriptor fd(openRetrying(file.c_str(), O_RDONLY | O_NONBLOCK));
    if (!fd.valid()) {
        // Having no file is not an error: the outcome keeps its default, missing, and the error
        // stays empty.
        if (errno == ENOENT) return result;
        result.outcome = RecordFileRead::Outcome::failed;
        result.error = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the checks apply to the very file that is read
    // below.
    if (::fstat(fd.get(), &info) != 0) {
        result.outcome = RecordFileRead::Outcome::failed;
        result.error = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    // Folders and FIFOs can get this far, since opening them for reading succeeds.
    if (!S_ISREG(info.st_mode)) {
        result.outcome = RecordFileRead::Outcome::unusable;
        result.error = "is not a regular file";
        return result;
    }
    auto tooLarge = [&] {
        result.outcome = RecordFileRead::Outcome::unusable;
        result.error =
            "is larger than a record can be (" + std::to_string(kMaxRecordBytes) + " bytes)";
        // Drops what was already read when the limit is passed midway.
        result.bytes.clear();
        return result;
    };
    // A file of exactly 1048576 bytes is still accepted.
    if (info.st_size > kMaxRecordBytes) return tooLarge();
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Bytes from earlier rounds stay in the result, so the outcome has to be checked
            // before they are used.
            result.outcome = RecordFileRead::Outcome::failed;
            result.error = std::string("cannot be read: ") + std::strerror(errno);
            return result;
        }
        // Appended before the size is tested, so the text exceeds the limit by at most one buffer.
        result.bytes.append(buffer, static_cast<size_t>(got));
        // It may grow while it is read.
        if (result.bytes.size() > static_cast<size_t>(kMaxRecordBytes)) return tooLarge();
    }
    result.outcome = RecordFileRead::Outcome::read;
    return result;
}

std::string writeRecordFile(const std::filesystem::path& file, const std::string& bytes) {
    auto folder = file.parent_path();
    // A bare file name has no parent path, and both the creation and the sync below need a folder
    // to name.
    if (folder.empty()) folder = ".";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) return "cannot create folder " + folder.string() + ": " + made.message();

    auto temp = file;
    // The temporary file sits beside the target because rename cannot cross file systems.
    temp += ".tmp";
    Descriptor out(createFresh(temp));
    if (!out.valid()) return describe("cannot create", temp, errno);
    std::string fault;
    if (!writeAll(out.get(), bytes)) {
        fault = describe("cannot write", temp, errno);
    } else if (::fsync(out.get()) != 0) {
        // Without this sync a crash after the rename could leave the record's name on contents
        // that never reached the disk.
        fault = describe("cannot sync", temp, errno);
    }
    // close runs even after an earlier fault, but the first fault is the one reported.
    if (out.close() != 0 && fault.empty()) fault = describe("cannot close", temp, errno);
    if (fault.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        fault = describe("cannot replace", file, errno);
    }
    if (!fault.empty()) {
        ::unlink(temp.c_str());
        return fault;
    }
    // The new contents already hold the name here, so a text returned from this step concerns only
    // the durability of the rename.
    return syncFolder(folder);
}

std::filesystem::path setRecordFileAside(const std::filesystem::path& file, std::string& error) {
    // Numbers are tried from 1 upwards: with .damaged-1 and .damaged-2 taken, the file becomes
    // .damaged-3.
    for (long n = 1;; ++n) {
        auto aside = file;
        aside += ".damaged-" + std::to_string(n);
        std::error_code probe;
        // symlink_status, so that even a dangling link keeps its name.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, probe))) continue;
        // A free name may come with the not-found code. Any other error leaves it unknown whether
        // the name is taken, and rename would replace whatever is there.
        if (probe && probe != std::errc::no_such_file_or_directory) {
            error = "cannot look at " + aside.string() + ": " + probe.message();
            return {};
        }
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            error = describe("cannot rename", file, errno) + " to " + aside.string();
            return {};
        }
        return aside;
    }
}

std::filesystem::path copyRecordFileAside(const std::filesystem::path& file,
                                          const std::string& bytes, std::string& error) {
    for (long n = 1;; ++n) {
        auto aside = file;
        aside += ".damaged-" + std::to_string(n);
        // O_EXCL tests and claims the name in one step, so no separate look is needed; a taken
        // name moves on to the next number.
        Descriptor out(openRetrying(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644));
        if (!out.valid()) {
            if (errno == EEXIST) continue;
            error = describe("cannot create", aside, errno);
            return {};
        }
        if (!writeAll(out.get(), bytes) || ::fsync(out.get()) != 0 || out.close() != 0) {
            // The message is built before the unlink, which could change errno.
            error = describe("cannot write", aside, errno);
            ::unlink(aside.c_str());
            return {};
        }
        return aside;
    }
}

}  // namespace pf
