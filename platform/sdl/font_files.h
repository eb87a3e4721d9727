// The fonts text is drawn with, found through fontconfig: a bold sans (DejaVu Sans Bold when
// it is installed) and its regular face.
#pragma once

#include <string>

namespace pf {

struct FontFiles {
    std::string bold;
    std::string regular;  // the bold face when no regular one is found
};

// Looked up once; throws std::runtime_error when no usable bold sans is installed.
const FontFiles& fontFiles();

}  // namespace pf
