// A store record's file on disk: read whole, replaced whole, or set aside when damaged.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

struct RecordFileRead {
    // unusable: something is there that can never be a record; it is to be set aside.
    enum class Outcome { missing, read, failed, unusable };
    Outcome outcome = Outcome::missing;
    std::string bytes;
    std::string error;
};

// A record holds a handful of keys; a file far larger is no record of ours, and reading it
// (and rewriting it whole on every flush) would cost more than the game can spend.
inline constexpr long kMaxRecordBytes = 1 << 20;

// Anything but a regular file, and any file over kMaxRecordBytes, is unusable.
RecordFileRead readRecordFile(const std::filesystem::path& file);

// Writes <file>.tmp (made afresh, never through a link found there), syncs it, renames it
// over the file and syncs the folder, creating missing folders first. Returns what went
// wrong, or an empty text; on failure the previous file is left as it was.
std::string writeRecordFile(const std::filesystem::path& file, const std::string& bytes);

// Renames the file to <file>.damaged-<n>, with n the first number that no file uses yet.
// Returns the new path, or an empty path (and the reason in error) when it could not.
std::filesystem::path setRecordFileAside(const std::filesystem::path& file, std::string& error);

// Writes the bytes as <file>.damaged-<n>, as above, leaving the file where it is.
std::filesystem::path copyRecordFileAside(const std::filesystem::path& file,
                                          const std::string& bytes, std::string& error);

}  // namespace pf
