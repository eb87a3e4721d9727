#include "fuzz/store_check.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
#include "platform/record_file.h"
#include "platform/store.h"

namespace robust {
namespace {

namespace fs = std::filesystem;
using Record = std::map<std::string, pf::StoreValue>;

std::string shown(const pf::StoreValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return "text \"" + *text + "\"";
    if (auto* whole = std::get_if<int64_t>(&value)) return "whole " + std::to_string(*whole);
    if (auto* real = std::get_if<double>(&value)) return "real " + std::to_string(*real);
    return "null";
}

// The first key on which two records differ, as a line for the report.
std::string difference(const Record& before, const Record& after) {
    for (const auto& [key, value] : before) {
        auto found = after.find(key);
        if (found == after.end()) return "\"" + key + "\" (" + shown(value) + ") is gone";
        if (found->second != value) {
            return "\"" + key + "\" was " + shown(value) + ", reads back as " +
                   shown(found->second);
        }
    }
    for (const auto& [key, value] : after) {
        if (!before.count(key)) return "\"" + key + "\" (" + shown(value) + ") appeared";
    }
    return "the records differ";
}

Record reopened() {
    pf::SharedObject::closeAll();
    return pf::SharedObject::getLocal("record")->data();
}

// What the store must hold for a JSON value; nothing for the kinds it has no type for.
std::optional<pf::StoreValue> held(const nlohmann::json& item) {
    if (item.is_null()) return pf::StoreValue{};
    if (item.is_string()) return item.get<std::string>();
    if (item.is_number_integer() && !item.is_number_unsigned()) return item.get<int64_t>();
    if (item.is_number_unsigned() &&
        item.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return static_cast<int64_t>(item.get<uint64_t>());
    if (item.is_number_float()) return item.get<double>();
    return std::nullopt;
}

// A file that reads as a JSON object: the record holds exactly its values of the kinds the
// store holds; the file is left as it was unless some value is of another kind, and then
// it is copied aside unchanged.
std::string objectFault(const nlohmann::json& parsed, const std::string& bytes,
                        const fs::path& file, const Record& loaded) {
    Record expected;
    bool allHeld = true;
    for (const auto& [key, item] : parsed.items()) {
        if (auto value = held(item)) {
            expected[key] = *value;
        } else {
            allHeld = false;
        }
    }
    if (loaded != expected) return "a record read differently: " + difference(expected, loaded);
    auto aside = file;
    aside += ".damaged-1";
    if (allHeld) {
        if (fs::exists(fs::symlink_status(aside))) return "a good record was set aside";
        if (readBytes(file) != bytes) return "opening a good record changed its file";
    } else if (readBytes(aside) != bytes) {
        return "a record with values the store cannot hold was not copied aside unchanged";
    }
    return {};
}

}  // namespace

std::string storeFault(const std::string& bytes, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto file = folder / "record.json";
    writeBytes(file, bytes);
    pf::SharedObject::setFolder(folder);
    pf::SharedObject::closeAll();
    auto record = pf::SharedObject::getLocal("record");

    const auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    const Record loaded = record->data();
    auto aside = file;
    aside += ".damaged-1";
    if (bytes.size() > static_cast<size_t>(pf::kMaxRecordBytes)) {
        if (!loaded.empty() || fs::exists(file) || readBytes(aside) != bytes)
            return "a record over the size bound was not set aside whole";
    } else if (parsed.is_object()) {
        if (auto fault = objectFault(parsed, bytes, file, loaded); !fault.empty()) return fault;
    } else if (!fs::exists(file)) {
        // Not an object at all: set aside whole.
        if (!loaded.empty()) return "a file set aside whole gave a record that is not empty";
        if (readBytes(aside) != bytes) return "the damaged file was not set aside unchanged";
    } else if (readBytes(aside) != bytes) {
        // An object with values that do not read: those alone are left out.
        return "a record with values that do not read was not copied aside unchanged";
    }
    if (!record->flush()) return "a loaded record could not be flushed";
    const Record again = reopened();
    if (again != loaded)
        return "a flushed record reads back different: " + difference(loaded, again);
    return {};
}

}  // namespace robust
