/*
 * Cuts the text of a JSON object into views of its keys and values in one forward pass.
 * splitJsonObject drives a Scanner, whose position only moves ahead, and gives up at the first
 * thing out of place. The views point into the caller's text, which must outlive them; nothing is
 * copied or unescaped.
 */
#include "platform/json_members.h"

namespace pf {

namespace {

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // The end reads as '\0', a character that is never asked of take, so take fails at the end
    // without a check of its own.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at_;
    }
    void skipByteOrderMark() {
        // substr clips at the end of the text, so fewer than three bytes simply compare unequal.
        if (text_.substr(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    }

    // A string from its opening quote to its closing one; escapes are skipped, not read.
    std::optional<std::string_view> string() {
        const size_t from = at_;
        if (!take('"')) return std::nullopt;
        while (!atEnd()) {
            const char c = text_[at_++];
            // The position is already past the closing quote, so the view includes both quotes:
            // "a\"b" comes back as all six characters.
            if (c == '"') return text_.substr(from, at_ - from);
            if (c == '\\') {
                if (atEnd()) return std::nullopt;
                ++at_;
            }
        }
        return std::nullopt;
    }

    // A value up to the comma or brace that ends it: strings whole, lists and objects to
    // their matching close, anything else up to the next delimiter.
    std::optional<std::string_view> value() {
        const size_t from = at_;
        if (peek() == '"') return string();
        if (peek() == '[' || peek() == '{') {
            int depth = 0;
            while (!atEnd()) {
                const char c = peek();
                if (c == '"') {
                    // Strings are passed whole so that brackets inside them are not counted:
                    // {"a":"}"} ends at its last brace, not at the quoted one.
                    if (!string()) return std::nullopt;
                    continue;
                }
                ++at_;
                if (c == '[' || c == '{') ++depth;
                // One counter serves both kinds of bracket: for [1,{"a":2}] it runs 1, 2, 1, 0 and
                // the value ends there. A pair such as [1} is therefore delimited as well.
                if ((c == ']' || c == '}') && --depth == 0) return text_.substr(from, at_ - from);
            }
            return std::nullopt;
        }
        while (!atEnd()) {
            const char c = peek();
            if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' ||
                c == '\r' || c == '"' || c == '[' || c == '{')
                break;
            ++at_;
        }
        // A delimiter right at the start, as in {"a":,}, means there is no value.
        if (at_ == from) return std::nullopt;
        return text_.substr(from, at_ - from);
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<JsonMember>> splitJsonObject(std::string_view text) {
    Scanner scan(text);
    scan.skipByteOrderMark();
    scan.skipSpace();
    if (!scan.take('{')) return std::nullopt;
    std::vector<JsonMember> members;
    scan.skipSpace();
    if (!scan.take('}')) {
        for (;;) {
            scan.skipSpace();
            auto key = scan.string();
            scan.skipSpace();
            if (!key || !scan.take(':')) return std::nullopt;
            scan.skipSpace();
            auto value = scan.value();
            if (!value) return std::nullopt;
            // Members keep the order of the text, and a repeated key is added again.
            members.push_back({*key, *value});
            scan.skipSpace();
            if (scan.take('}')) break;
            // After a comma the loop insists on another key, so {"a":1,} is refused on the next
            // round.
            if (!scan.take(',')) return std::nullopt;
        }
    }
    scan.skipSpace();
    if (!scan.atEnd()) return std::nullopt;
    return members;
}

}  // namespace pf
