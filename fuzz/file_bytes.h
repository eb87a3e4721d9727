// Whole files in and out as bytes, for the checks that hand a loader a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace robust {

void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// Nothing when the file cannot be opened.
std::optional<std::string> readBytes(const std::filesystem::path& file);

}  // namespace robust
