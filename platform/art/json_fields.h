// Checked reading of one JSON object of an art or map file: every key must be one the
// format knows (a misspelt key is a fault, not a silent default) and every value must have
// the right kind. Faults are collected, prefixed with where the object sits.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/art_error.h"

namespace pf::art {

class Fields {
  public:
    Fields(const nlohmann::json& value, std::string where, Problems& problems,
           std::initializer_list<std::string_view> known);

    // False when the value was not an object (already reported); every read then finds nothing.
    bool isObject() const { return object_ != nullptr; }
    const std::string& where() const { return where_; }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const nlohmann::json* find(std::string_view key) const;

    // Each returns nothing, and reports the fault, when the key holds the wrong kind of value;
    // a missing key returns nothing silently.
    std::optional<double> number(std::string_view key) const;
    std::optional<int> integer(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;

    void fault(const std::string& what) const;

  private:
    const nlohmann::json* object_ = nullptr;
    std::string where_;
    Problems& problems_;
};

// A JSON number with no fractional part that fits an int.
std::optional<int> wholeNumber(const nlohmann::json& value);
// "12" -> 12; anything but a plain positive decimal gives nothing.
std::optional<int> frameNumberOf(const std::string& text);
// Short description of a JSON value's kind for fault messages ("a string", "an array").
std::string kindOf(const nlohmann::json& value);

}  // namespace pf::art
