// The record file's format: one JSON object of text, whole numbers, reals and nulls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/store.h"

namespace pf {

// Pretty-printed JSON with a final newline. Reals keep a decimal point so that they read
// back as reals; non-finite reals have no JSON form and are written as null.
std::string encodeStoreRecord(const std::map<std::string, StoreValue>& data);

struct DecodedStoreRecord {
    // Set when the text is not a JSON object at all; nothing of it is then usable.
    std::string fault;
    // Every value that reads.
    std::map<std::string, StoreValue> data;
    // The keys whose values do not read, each with why: a number beyond a double, text that
    // is not UTF-8, or a kind the store does not hold (true/false, lists, objects, whole
    // numbers beyond 64 bits). They are left out of data.
    std::vector<std::string> unread;
    // Set when every value reads but the file as a whole is not valid JSON.
    std::string damaged;
};

DecodedStoreRecord decodeStoreRecord(const std::string& text);

}  // namespace pf
