#include "platform/store_codec.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json_members.h"

namespace pf {

namespace {

using nlohmann::json;

json toJson(const StoreValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* whole = std::get_if<int64_t>(&value)) return *whole;
    if (auto* real = std::get_if<double>(&value)) return *real;
    return nullptr;
}

// False for the kinds of JSON value that the store has no type for.
bool fromJson(const json& item, StoreValue& value) {
    switch (item.type()) {
        case json::value_t::null:
            value = std::monostate{};
            return true;
        case json::value_t::string:
            value = item.get<std::string>();
            return true;
        case json::value_t::number_integer:
            value = item.get<int64_t>();
            return true;
        case json::value_t::number_unsigned: {
            auto whole = item.get<uint64_t>();
            if (whole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            value = static_cast<int64_t>(whole);
            return true;
        }
        case json::value_t::number_float:
            value = item.get<double>();
            return true;
        default:
            return false;
    }
}

// nlohmann's messages start with an internal tag such as "[json.exception.parse_error.101] ".
std::string withoutTag(const std::string& message) {
    auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

std::string shownKey(const std::string& key) {
    return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string kindOfValue(const json& item) {
    if (item.is_number_unsigned()) return "a whole number beyond 64 bits";
    return std::string("a JSON ") + item.type_name();
}

}  // namespace

std::string encodeStoreRecord(const std::map<std::string, StoreValue>& data) {
    json object = json::object();
    for (const auto& [key, value] : data) object[key] = toJson(value);
    // Text that is not valid UTF-8 would make dump() throw; replacing the bad bytes keeps the
    // rest of the record writable.
    return object.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

DecodedStoreRecord decodeStoreRecord(const std::string& text) {
    DecodedStoreRecord decoded;
    auto keep = [&](const std::string& key, const json& item) {
        StoreValue value;
        if (fromJson(item, value)) {
            decoded.data[key] = std::move(value);
        } else {
            decoded.data.erase(key);
            decoded.unread.push_back(shownKey(key) + " (" + kindOfValue(item) + ")");
        }
    };
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception& error) {
        // One bad value fails the whole parse: take the members one by one instead.
        auto members = splitJsonObject(text);
        if (!members) {
            decoded.fault = "not valid JSON: " + withoutTag(error.what());
            return decoded;
        }
        for (const auto& member : *members) {
            std::string key;
            try {
                key = json::parse(member.key.begin(), member.key.end()).get<std::string>();
            } catch (const json::exception& bad) {
                decoded.unread.push_back("a key (" + withoutTag(bad.what()) + ")");
                continue;
            }
            // The parser takes a NUL byte for the end of its input, and skips a byte order
            // mark at its start: a value with either would read as something else.
            if (member.value.find('\0') != std::string_view::npos ||
                member.value.starts_with("\xEF\xBB\xBF")) {
                decoded.data.erase(key);
                decoded.unread.push_back(shownKey(key) + " (a stray byte in its value)");
                continue;
            }
            try {
                keep(key, json::parse(member.value.begin(), member.value.end()));
            } catch (const json::exception& bad) {
                decoded.data.erase(key);
                decoded.unread.push_back(shownKey(key) + " (" + withoutTag(bad.what()) + ")");
            }
        }
        if (decoded.unread.empty())
            decoded.damaged = "not valid JSON as a whole (" + withoutTag(error.what()) +
                              ") though every value reads";
        return decoded;
    }
    if (!parsed.is_object()) {
        decoded.fault = std::string("holds a JSON ") + parsed.type_name() + ", not an object";
        return decoded;
    }
    for (const auto& [key, item] : parsed.items()) keep(key, item);
    return decoded;
}

}  // namespace pf
