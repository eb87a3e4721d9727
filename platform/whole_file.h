// Writing a file the player asked for (a picture, a contact sheet) so that a full disk or a
// device that takes nothing is told, never taken for success.
#pragma once

#include <string>
#include <string_view>

namespace pf {

// Creates or truncates the file and writes all the bytes. Returns what went wrong, or an
// empty text; a regular file left incomplete is removed.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace pf
