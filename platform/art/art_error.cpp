#include "platform/art/art_error.h"

namespace pf::art {
namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace

ArtError::ArtError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

void Problems::throwIfAny() const {
    if (!list_.empty()) throw ArtError(list_);
}

}  // namespace pf::art
