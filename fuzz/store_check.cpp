#include "fuzz/store_check.h"

#include <nlohmann/json.hpp>

#include "fuzz/file_bytes.h"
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
    if (!parsed.is_object()) {
        auto aside = file;
        aside += ".damaged-1";
        if (!record->data().empty()) return "a damaged file gave a record that is not empty";
        if (fs::exists(file)) return "a damaged file was left where it was";
        if (readBytes(aside) != bytes) return "the damaged file was not set aside unchanged";
        return {};
    }
    if (readBytes(file) != bytes) return "opening a good record changed its file";
    const Record loaded = record->data();
    if (!record->flush()) return "a loaded record could not be flushed";
    const Record again = reopened();
    if (again != loaded)
        return "a flushed record reads back different: " + difference(loaded, again);
    return {};
}

}  // namespace robust
