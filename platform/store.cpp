/*
 * Keeps named records of values in memory, shared through one process-wide registry, and mirrors
 * them to JSON files. getLocal checks the name and path, looks the record up by key, and only on a
 * miss creates it and loads its file. Reads and writes then work on the map in memory; changes
 * made by set() reach the disk when flush() writes the whole record. Loading copes with damaged
 * files by putting them aside before anything replaces them, and tells what happened on standard
 * error.
 */
#include "platform/store.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/record_file.h"
#include "platform/store_codec.h"
#include "platform/store_value_reading.h"
#include "platform/user_data_folder.h"

namespace pf {

namespace {

// A record is named by where its file would be; a refused one by the strings it was asked
// for, so that it is shared all the same.
using RecordKey = std::tuple<bool, std::string, std::string, std::string>;

// The folder stays unset until it is chosen or first asked for. The map holds shared pointers, so
// a record and its unflushed values live on after the last caller lets go, until closeAll.
struct Registry {
    std::optional<std::filesystem::path> folder;
    std::map<RecordKey, StorePtr> open;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Letters, digits, '_', '.' and '-' only, and never "..", so that no name climbs out of the
// folder or names an absolute path.
bool isSafePart(const std::string& part) {
    // A lone "." is refused too, since it would name the folder itself rather than something in
    // it.
    if (part.empty() || part == "." || part.find("..") != std::string::npos) return false;
    return std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.' || c == '-';
    });
}

// "/", "" and "//" are the folder itself; "/a/b", "a/b" and "/a/b/" the same sub-folder.
std::optional<std::vector<std::string>> pathParts(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Start may equal the size, which yields an empty last part that is skipped. For "/a/b" the
    // parts begin at 0 (empty), 1 ("a") and 3 ("b"); start then becomes 5, beyond the size of 4,
    // and the loop ends.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            if (!isSafePart(part)) return std::nullopt;
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    return parts;
}

// Gives each accepted path one spelling for the key: "a/b/" and "/a/b" both become "/a/b", and "/"
// becomes the empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string path;
    for (const auto& part : parts) path += "/" + part;
    return path;
}

void report(const std::string& line) {
    std::cerr << "store: " << line << '\n';
}

std::string listed(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ", ") + item;
    return list;
}

}  // namespace

SharedObject::SharedObject(std::filesystem::path file) : file_(std::move(file)) {}

StorePtr SharedObject::getLocal(const std::string& name, const std::string& path) {
    auto& records = registry();
    auto parts = pathParts(path);
    bool safe = parts && isSafePart(name);
    auto folder = SharedObject::folder();
    // With no folder at all every record lives in memory; whoever chose that has said so.
    const bool onDisk = safe && !folder.empty();
    // The leading flag keeps records on disk apart from those in memory. As the folder is part of
    // the key, the same name asked for after setFolder opens another record.
    RecordKey key = onDisk ? RecordKey{true, folder.string(), joined(*parts), name}
                           : RecordKey{false, {}, path, name};
    if (auto found = records.open.find(key); found != records.open.end()) return found->second;

    StorePtr record;
    if (onDisk) {
        auto file = folder;
        for (const auto& part : *parts) file /= part;
        file /= name + ".json";
        record = std::make_shared<SharedObject>(file);
        record->load();
    } else if (safe) {
        record = std::make_shared<SharedObject>(std::filesystem::path());
    } else {
        report("refused record \"" + name + "\" at path \"" + path +
               "\": names may hold only letters, digits, '_', '.' and '-', and no \"..\"; "
               "it is kept in memory only");
        record = std::make_shared<SharedObject>(std::filesystem::path());
    }
    // Refused records are stored as well, so the refusal is reported on the first request and
    // later ones just find the record.
    records.open.emplace(key, record);
    return record;
}

// Acts on later getLocal calls; records already open keep the file they were created with.
void SharedObject::setFolder(const std::filesystem::path& folder) {
    registry().folder = folder;
}

std::filesystem::path SharedObject::folder() {
    auto& records = registry();
    // An empty path set on purpose still counts as a choice and is not replaced by the default;
    // only an unset folder is.
    if (!records.folder) records.folder = userDataFolder();
    return *records.folder;
}

// Nothing is flushed here. A caller still holding a record keeps it, but the next getLocal for
// that name builds a new one that no longer shares its values.
void SharedObject::closeAll() {
    registry().open.clear();
}

// A missing file is the normal first start and is passed over in silence. A file that could not be
// read stays where it is, while one whose content is unusable is moved aside. In these cases data_
// stays empty.
void SharedObject::load() {
    auto read = readRecordFile(file_);
    if (read.outcome == RecordFileRead::Outcome::missing) return;
    if (read.outcome == RecordFileRead::Outcome::failed) {
        report(file_.string() + " " + read.error + "; the record starts empty");
        return;
    }
    auto setAside = [&](const std::string& fault) {
        std::string error;
        auto aside = setRecordFileAside(file_, error);
        report(file_.string() + " " + fault + "; " +
               (aside.empty() ? "it could not be set aside (" + error + ")"
                              : "set aside as " + aside.string()) +
               "; the record starts empty");
    };
    if (read.outcome == RecordFileRead::Outcome::unusable) return setAside(read.error);
    auto decoded = decodeStoreRecord(read.bytes);
    if (!decoded.fault.empty()) return setAside(decoded.fault);
    data_ = std::move(decoded.data);
    if (decoded.unread.empty() && decoded.damaged.empty()) return;
    // The values that read are kept, and written back at once so that the next start
    // finds them alone; the file as it was goes beside it.
    std::string error;
    // The copy must come before the rewrite, which drops the values that did not read. If copying
    // fails, the load returns without rewriting, so the file still holds them.
    auto aside = copyRecordFileAside(file_, read.bytes, error);
    const std::string line =
        file_.string() + " " +
        (decoded.unread.empty() ? decoded.damaged
                                : "holds values that do not read: " + listed(decoded.unread)) +
        "; ";
    if (aside.empty()) {
        report(line + "the file could not be copied aside (" + error +
               "); the other values are kept");
        return;
    }
    const auto fault = writeRecordFile(file_, encodeStoreRecord(data_));
    const std::string kept = "the other values are kept";
    report(line + "the file is copied aside as " + aside.string() + "; " +
           (fault.empty() ? kept : kept + ", in memory only (" + fault + ")"));
}

bool SharedObject::missing(const std::string& key) const {
    auto* value = get(key);
    return value == nullptr || std::holds_alternative<std::monostate>(*value);
}

// The pointer leads into the map itself: adding other keys does not move it, but a later set() of
// the same key changes the value behind it.
const StoreValue* SharedObject::get(const std::string& key) const {
    auto found = data_.find(key);
    return found == data_.end() ? nullptr : &found->second;
}

void SharedObject::set(const std::string& key, StoreValue value) {
    data_[key] = std::move(value);
}

int64_t SharedObject::getInt(const std::string& key, int64_t fallback) const {
    auto* value = get(key);
    return value ? storeValueAsInt(*value).value_or(fallback) : fallback;
}

int64_t SharedObject::getIntUpToMax(const std::string& key, int64_t fallback) const {
    // As a double this constant rounds up to 2^63, so a stored 1e19 reads as the largest whole
    // number, where getInt would give the fallback. Absent or unreadable values count as 0 here
    // and go on to getInt; numbers too far below zero still end in the fallback.
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    // 2^63, the first real beyond every whole number.
    if (getNumber(key, 0) >= static_cast<double>(largest)) return largest;
    return getInt(key, fallback);
}

double SharedObject::getNumber(const std::string& key, double fallback) const {
    auto* value = get(key);
    return value ? storeValueAsNumber(*value).value_or(fallback) : fallback;
}

std::string SharedObject::getText(const std::string& key, const std::string& fallback) const {
    auto* value = get(key);
    return value ? storeValueAsText(*value).value_or(fallback) : fallback;
}

bool SharedObject::flush() {
    // Counted before any check, so flushes of a record kept in memory count too, though they
    // return false without a report.
    ++flushes_;
    if (file_.empty()) return false;
    auto fault = writeRecordFile(file_, encodeStoreRecord(data_));
    if (fault.empty()) {
        failureReported_ = false;
        return true;
    }
    if (!failureReported_) report("cannot save " + file_.string() + ": " + fault);
    failureReported_ = true;
    return false;
}

}  // namespace pf
