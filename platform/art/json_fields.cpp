/*
 * Reads typed values out of one JSON object and notes every mismatch in a shared Problems list
 * instead of throwing. The constructor checks the shape and the keys; the typed readers then go
 * through find and return an empty optional for a missing or wrong value. Reading goes on after a
 * fault, so the owner of the list must ask it at the end whether anything was collected. The JSON
 * value and the list are held by pointer and reference, so both must outlive the Fields object.
 */
#include "platform/art/json_fields.h"

#include <cmath>
#include <limits>

#include "platform/one_line.h"

namespace pf::art {

Fields::Fields(const nlohmann::json& value, std::string where, Problems& problems,
               std::initializer_list<std::string_view> known)
    : where_(std::move(where)), problems_(problems) {
    if (!value.is_object()) {
        fault("expected an object, found " + kindOf(value));
        // object_ stays null, so the one fault just reported is not followed by another for each
        // key read.
        return;
    }
    object_ = &value;
    for (const auto& item : value.items()) {
        // All keys are checked without stopping at the first bad one, so one pass reports every
        // misspelling.
        bool isKnown = false;
        for (auto k : known) isKnown = isKnown || item.key() == k;
        if (!isKnown) fault("unknown field \"" + excerpt(item.key()) + "\"");
    }
}

// A key that holds JSON null counts as found, so the typed readers report it as a wrong kind and
// do not treat it as missing.
const nlohmann::json* Fields::find(std::string_view key) const {
    if (!object_) return nullptr;
    auto it = object_->find(std::string(key));
    return it == object_->end() ? nullptr : &*it;
}

std::optional<double> Fields::number(std::string_view key) const {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        fault("\"" + std::string(key) + "\" must be a number, found " + kindOf(*v));
        return std::nullopt;
    }
    return v->get<double>();
}

std::optional<int> Fields::integer(std::string_view key) const {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    auto n = wholeNumber(*v);
    // Both 2 and 2.0 give 2, while 2.5 and 3000000000 are faults: one is not whole, the other does
    // not fit an int.
    if (!n) fault("\"" + std::string(key) + "\" must be a whole number, found " + kindOf(*v));
    return n;
}

std::optional<bool> Fields::boolean(std::string_view key) const {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        fault("\"" + std::string(key) + "\" must be true or false, found " + kindOf(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> Fields::string(std::string_view key) const {
    const auto* v = find(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        fault("\"" + std::string(key) + "\" must be a string, found " + kindOf(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

void Fields::fault(const std::string& what) const {
    problems_.add(where_ + ": " + what);
}

std::optional<int> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The finite test and the bound keep the cast within the range of int. The bound applies
        // to floats only: 1000000000 is accepted as an integer, 1e9 is not.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e9) {
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

std::optional<int> frameNumberOf(const std::string& text) {
    // Six digits give at most 999999, so the sum below cannot overflow an int. "12" goes 1, then 1
    // * 10 + 2 = 12; "007" gives 7, and "-1" fails on its sign.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Simple values are shown with their content, objects and arrays by kind alone, which keeps a
// fault message short however large the value is.
std::string kindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "the string \"" + excerpt(value.get<std::string>()) + "\"";
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        default:
            return "an unreadable value";
    }
}

}  // namespace pf::art
