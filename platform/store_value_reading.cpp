/*
 * Converts a stored value to a whole number, a real or text by trying the types it may hold in
 * turn. Text goes through strict parsing helpers, and reals bound for a whole number through a
 * range check. Whatever does not convert gives an empty optional, which leaves the choice of
 * fallback to the caller.
 */
#include "platform/store_value_reading.h"

#include <charconv>
#include <cmath>

namespace pf {

namespace {

std::optional<int64_t> truncated(double real) {
    // -2^63 is exact as a double; 2^63 is the first value beyond int64_t.
    constexpr double lowest = -9223372036854775808.0;
    constexpr double beyond = 9223372036854775808.0;
    // Converting a real outside the range of int64_t is undefined behaviour, so this test must
    // precede the cast. The upper bound is exclusive because 2^63 itself does not fit. For
    // example, -7.9 gives -7.
    if (!std::isfinite(real) || real < lowest || real >= beyond) return std::nullopt;
    return static_cast<int64_t>(real);
}

template <typename Number>
std::optional<Number> parsedWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "7px" leaves stop short of the
    // end and is refused. Empty text fails through the error code.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<double> parsedReal(const std::string& text) {
    auto real = parsedWhole<double>(text);
    // from_chars also accepts words such as "inf" and "nan", which are turned away here.
    if (!real || !std::isfinite(*real)) return std::nullopt;
    return real;
}

}  // namespace

std::optional<int64_t> storeValueAsInt(const StoreValue& value) {
    if (auto* whole = std::get_if<int64_t>(&value)) return *whole;
    if (auto* real = std::get_if<double>(&value)) return truncated(*real);
    if (auto* text = std::get_if<std::string>(&value)) {
        // Whole numbers go first to keep every digit: "9007199254740993" would lose its last one
        // as a double. "7.5" stops at the point, is parsed again as a real and gives 7.
        if (auto whole = parsedWhole<int64_t>(*text)) return whole;
        if (auto real = parsedReal(*text)) return truncated(*real);
    }
    return std::nullopt;
}

std::optional<double> storeValueAsNumber(const StoreValue& value) {
    if (auto* real = std::get_if<double>(&value)) return *real;
    if (auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
    if (auto* text = std::get_if<std::string>(&value)) return parsedReal(*text);
    return std::nullopt;
}

std::optional<std::string> storeValueAsText(const StoreValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (auto* real = std::get_if<double>(&value)) {
        // Room for the longest fixed form of a double (about 330 digits for the tiniest).
        char buffer[400];
        // Fixed form writes 1000000.0 as "1000000" and 7.0 as "7". No terminating zero is written,
        // so the string is built up to stop.
        auto [stop, error] =
            std::to_chars(buffer, buffer + sizeof buffer, *real, std::chars_format::fixed);
        if (error != std::errc()) return std::nullopt;
        return std::string(buffer, stop);
    }
    return std::nullopt;
}

}  // namespace pf
