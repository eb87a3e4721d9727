// What the save store must do with any bytes found as a record file.
#pragma once

#include <filesystem>
#include <string>

namespace robust {

// Puts the bytes in <folder>/record.json, opens the record through SharedObject and returns
// what the store got wrong, or an empty text:
// - a file that is not shaped as a JSON object, or is over the size bound, is set aside
//   unchanged and the record starts empty;
// - one that is, but holds values that do not read (or of kinds the store has no type for),
//   is copied aside unchanged, and the record holds every other value;
// - one whose values all read is left as it was, and its record holds them all;
// and the record, flushed and opened again, reads back equal.
// The folder is emptied first and becomes the store's folder.
std::string storeFault(const std::string& bytes, const std::filesystem::path& folder);

}  // namespace robust
