/*
 * Turns a path inside the asset folder into the file's bytes and its play length, or into one
 * error text. The path is judged as a string first, then the file's kind and size, and only then
 * is the content read and measured, so nothing oversized is loaded. Failures end in the same error
 * form, which tellUnplayable later prints.
 */
#include "platform/sound_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include "platform/mp3_length.h"
#include "platform/one_line.h"

namespace pf {

namespace {

// Sounds are a few hundred kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t kLargestFile = 64u << 20;

std::string pathFault(const std::string& relative) {
    if (relative.empty()) return "empty path";
    if (std::filesystem::path(relative).is_absolute()) return "absolute path refused";
    // Any two dots in a row count, even inside a name: "a..b.mp3" is refused as well as
    // "../b.mp3".
    if (relative.find("..") != std::string::npos) return "path with \"..\" refused";
    return {};
}

}  // namespace

SoundFile readSoundFile(const std::filesystem::path& assetFolder, const std::string& relative) {
    SoundFile file;
    // Clears the bytes, so a refused file never carries content along with its error.
    auto fail = [&](const std::string& fault) {
        file.bytes.clear();
        file.error = relative + ": " + fault;
        return file;
    };
    if (auto fault = pathFault(relative); !fault.empty()) return fail(fault);

    const auto full = assetFolder / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) return fail("no such file");
    if (std::filesystem::file_size(full, error) > kLargestFile || error) {
        return fail("too large to be a sound");
    }
    std::ifstream in(full, std::ios::binary);
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end-of-file bit, and is caught
    // here.
    if (!in && !in.eof()) return fail("cannot be read");

    const auto length = mp3Length(std::as_bytes(std::span(file.bytes)));
    if (!length.error.empty()) return fail(length.error);
    file.lengthMs = length.ms;
    return file;
}

void tellUnplayable(const std::filesystem::path& assetFolder, const std::string& error) {
    // The error starts with the relative path, so appending it to the folder shows the full one:
    // "assets" and "a.mp3: no such file" give "assets/a.mp3: no such file".
    std::cerr << "commando: " << oneLine((assetFolder / error).string())
              << "; it plays as silence\n";
}

}  // namespace pf
