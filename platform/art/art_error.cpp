#include "platform/art/art_error.h"

namespace pf::art {
namespace {

// A file can hold faults by the thousand: the first few tell what to fix.
constexpr size_t kFaultsTold = 5;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t n = 0; n < lines.size() && n < kFaultsTold; ++n) {
        if (!out.empty()) out += '\n';
        out += lines[n];
    }
    if (lines.size() > kFaultsTold)
        out += "\nand " + std::to_string(lines.size() - kFaultsTold) + " more faults";
    return out;
}

}  // namespace

ArtError::ArtError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

void Problems::throwIfAny() const {
    if (!list_.empty()) throw ArtError(list_);
}

}  // namespace pf::art
