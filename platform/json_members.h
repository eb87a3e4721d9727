// Splits the text of one JSON object into its members' raw key and value texts, without
// reading the values: so that one value that does not read costs only its own key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct JsonMember {
    std::string_view key;    // with its quotes
    std::string_view value;  // as written
};

// Nothing when the text is not shaped as one object of members (a truncated file, a list,
// a stray character between members); values are only delimited, not checked.
std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text);

}  // namespace pf
