// The persistent key-value store: one shared record per (name, path), flushed atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace pf {

// null, text, whole number, real. Null counts as missing.
using StoreValue = std::variant<std::monostate, std::string, int64_t, double>;

class SharedObject {
  public:
    // Every caller of the same (name, path) gets the same record and sees every write at
    // once, flushed or not. The file is <folder>/<path>/<name>.json, "/" being the folder
    // itself. A file that is no JSON object is moved aside and the record starts empty; one
    // with values that do not read is copied aside and rewritten with every other value.
    // Names and path parts may hold only letters, digits, '_', '.' and '-' (no ".."); any
    // other gives a record that lives in memory only.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name,
                                                  const std::string& path = "/");
    // Folder the records live in; defaults to the per-user data folder. An empty folder (no
    // home to keep them in) keeps every record in memory only.
    static void setFolder(const std::filesystem::path& folder);
    static std::filesystem::path folder();
    // Forgets every open record (a new session of the game in the same process).
    static void closeAll();

    // Absent or null.
    bool missing(const std::string& key) const;
    // Null pointer only when the key is absent; a stored null is a monostate.
    const StoreValue* get(const std::string& key) const;
    void set(const std::string& key, StoreValue value);
    const std::map<std::string, StoreValue>& data() const { return data_; }

    // Readers that cope with any stored type: "7" and 7.0 read as 7; anything unreadable
    // gives the fallback.
    int64_t getInt(const std::string& key, int64_t fallback) const;
    // As getInt, but a number too large for a whole number reads as the largest one.
    int64_t getIntUpToMax(const std::string& key, int64_t fallback) const;
    double getNumber(const std::string& key, double fallback) const;
    std::string getText(const std::string& key, const std::string& fallback) const;

    // Writes the whole record (temp file, fsync, rename). False when it could not; the
    // old file is then kept as it was.
    bool flush();
    // Every flush called, whether it succeeded or not.
    int flushCount() const { return flushes_; }
    // Empty for a record that lives in memory only.
    std::filesystem::path file() const { return file_; }

    explicit SharedObject(std::filesystem::path file);

  private:
    void load();

    std::filesystem::path file_;
    std::map<std::string, StoreValue> data_;
    int flushes_ = 0;
    // A failing flush is reported once, not on every retry, until one succeeds again.
    bool failureReported_ = false;
};

using StorePtr = std::shared_ptr<SharedObject>;

}  // namespace pf
