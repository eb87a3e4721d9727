// One table of names for the process; it only grows, by the names code and art give.
#include "platform/name.h"

#include <unordered_map>

namespace pf {

namespace {
std::unordered_map<std::string, uint32_t>& table() {
    static std::unordered_map<std::string, uint32_t> names;
    return names;
}
}  // namespace

Name::Name(const std::string& text) {
    auto [it, fresh] = table().try_emplace(text, static_cast<uint32_t>(table().size() + 1));
    id_ = it->second;
}

Name Name::known(const std::string& text) {
    Name n;
    if (auto it = table().find(text); it != table().end()) n.id_ = it->second;
    return n;
}

}  // namespace pf
