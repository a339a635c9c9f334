#include "engine/storage/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace eng::json {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// How much of a bad number a reason quotes.
constexpr std::size_t kQuotedNumber = 32;
/// Far beyond any exponent that a double can take, and far from overflowing the sum that it goes into.
constexpr std::int64_t kLargestExponent = 1'000'000;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// Whether a number that a double cannot hold is too large rather than too small: where its first digit that is not
/// 0 stands, with the exponent added.
bool tooLarge(std::string_view number) {
    std::int64_t magnitude = 0;
    bool significant = false;
    std::size_t at = number.starts_with('-') ? 1 : 0;
    for (; at < number.size() && isDigit(number[at]); ++at) {
        significant = significant || number[at] != '0';
        magnitude += significant ? 1 : 0;
    }
    if (at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && isDigit(number[at]); ++at) {
            significant = significant || number[at] != '0';
            magnitude -= significant ? 0 : 1;
        }
    }
    std::int64_t exponent = 0;
    bool negative = false;
    if (at < number.size()) { // e or E
        ++at;
        negative = at < number.size() && number[at] == '-';
        at += at < number.size() && (number[at] == '-' || number[at] == '+') ? 1 : 0;
        for (; at < number.size(); ++at)
            exponent = std::min(exponent * 10 + (number[at] - '0'), kLargestExponent);
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

/// An array or object that is being filled.
struct Open {
    Json::Value* value;
    bool object;
};

/// Cheaper than assigning, which also moves comments: a value is put in a slot that the tree has just made.
void put(Json::Value& slot, Json::Value made) {
    slot.swapPayload(made);
}

enum class Step {
    /// A value is complete: what comes next depends on what holds it.
    kDone,
    /// A value is to be read into the slot.
    kValue,
    kFailed,
};

/// Reads one value with a stack of its own rather than by recursion, so that the depth costs no thread stack, and
/// builds each value where it belongs in the tree.
class Reader {
public:
    Reader(std::string_view text, const ReadOptions& options)
        : begin_(text.data()), end_(text.data() + text.size()), at_(begin_), options_(options) {}

    bool read(Json::Value& root);
    [[nodiscard]] std::string reason() const;

private:
    Step beginValue(Json::Value*& slot);
    Step afterElement(Json::Value*& slot);
    Step member(Json::Value*& slot);
    Step close();
    bool readString(std::string_view& text);
    bool readEscape(const char*& at);
    bool readCodeUnit(const char*& at, std::uint32_t& unit);
    void skipNumber();
    bool readNumber(Json::Value& value);
    bool readLiteral(std::string_view literal, Json::Value value, Json::Value& slot);
    void skipSpace() {
        while (at_ != end_ && isSpace(*at_))
            ++at_;
    }
    bool skipSpaceAndComments() {
        skipSpace();
        return !at('/') || skipComments();
    }
    bool skipComments();
    /// Past the comment that begins here, if it is one and is closed.
    [[nodiscard]] const char* commentEnd() const;
    void skipToken();
    bool refuse(const char* at, std::string reason);
    Step fail(const char* at, std::string reason);

    [[nodiscard]] bool at(char c) const { return at_ != end_ && *at_ == c; }

    const char* const begin_;
    const char* const end_;
    const char* at_;
    const ReadOptions options_;
    std::vector<Open> open_;
    /// A string with escapes, decoded.
    std::string decoded_;
    const char* failedAt_ = nullptr;
    std::string reason_;
};

bool Reader::read(Json::Value& root) {
    if (std::string_view(at_, end_ - at_).starts_with(kByteOrderMark))
        at_ += kByteOrderMark.size();
    Json::Value* slot = &root;
    for (;;) {
        Step step = beginValue(slot);
        while (step == Step::kDone && !open_.empty())
            step = afterElement(slot);
        if (step == Step::kFailed)
            return false;
        if (step == Step::kDone)
            break;
    }
    if (options_.textMayFollow)
        return true;
    if (!skipSpaceAndComments())
        return false;
    // jsoncpp takes a zero byte here for the end of the text.
    return at_ == end_ || *at_ == '\0' || refuse(at_, "text after the value");
}

std::string Reader::reason() const {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* c = begin_; c < failedAt_; ++c) {
        if (*c == '\n' || (*c == '\r' && (c + 1 == end_ || c[1] != '\n'))) {
            ++line;
            lineStart = c + 1;
        }
    }
    return fmt::format("Line {}, Column {}: {}", line, failedAt_ - lineStart + 1, reason_);
}

Step Reader::beginValue(Json::Value*& slot) {
    if (std::ssize(open_) >= options_.maxDepth)
        return fail(at_, fmt::format("nested more than {} deep", options_.maxDepth));
    if (!skipSpaceAndComments())
        return Step::kFailed;
    if (at_ == end_)
        return fail(at_, "a value is missing");
    switch (*at_) {
    case '{':
        ++at_;
        put(*slot, Json::Value(Json::objectValue));
        open_.push_back({slot, true});
        return member(slot);
    case '[':
        ++at_;
        put(*slot, Json::Value(Json::arrayValue));
        open_.push_back({slot, false});
        skipSpace();
        if (at(']')) {
            ++at_;
            return close();
        }
        slot = &slot->append(Json::Value());
        return Step::kValue;
    case '"': {
        std::string_view text;
        if (!readString(text))
            return Step::kFailed;
        put(*slot, Json::Value(text.data(), text.data() + text.size()));
        return Step::kDone;
    }
    case 't': return readLiteral("true", true, *slot) ? Step::kDone : Step::kFailed;
    case 'f': return readLiteral("false", false, *slot) ? Step::kDone : Step::kFailed;
    case 'n': return readLiteral("null", Json::Value(), *slot) ? Step::kDone : Step::kFailed;
    default:
        if (!isDigit(*at_) && *at_ != '-' && *at_ != '+')
            return fail(at_, "a value is missing");
        return readNumber(*slot) ? Step::kDone : Step::kFailed;
    }
}

Step Reader::afterElement(Json::Value*& slot) {
    const Open& open = open_.back();
    skipSpace();
    if (open.object && at('/') && commentEnd()) {
        // After a comment that follows a member's value, jsoncpp takes whatever comes after the comments for the comma,
        // unless it closes the object.
        while (at('/') && commentEnd()) {
            at_ = commentEnd();
            skipSpace();
        }
        if (at('}')) {
            ++at_;
            return close();
        }
        skipToken();
        return member(slot);
    }
    if (!skipSpaceAndComments())
        return Step::kFailed;
    if (open.object) {
        if (at(',')) {
            ++at_;
            return member(slot);
        }
        if (at('}')) {
            ++at_;
            return close();
        }
        return fail(at_, "',' or '}' is missing after a member");
    }
    if (at(',')) {
        ++at_;
        // A comma may end the array, but only white space may come between them.
        skipSpace();
        if (at(']')) {
            ++at_;
            return close();
        }
        slot = &open.value->append(Json::Value());
        return Step::kValue;
    }
    if (at(']')) {
        ++at_;
        return close();
    }
    return fail(at_, "',' or ']' is missing after an element");
}

/// After the opening brace or a comma: the next member's name, or the closing brace.
Step Reader::member(Json::Value*& slot) {
    if (!skipSpaceAndComments())
        return Step::kFailed;
    if (at('}')) {
        ++at_;
        return close();
    }
    if (!at('"'))
        return fail(at_, "a member name or '}' is missing");
    std::string_view name;
    if (!readString(name))
        return Step::kFailed;
    // Comments may not come between the name and the colon.
    skipSpace();
    if (!at(':'))
        return fail(at_, "':' is missing after a member name");
    ++at_;
    slot = open_.back().value->demand(name.data(), name.data() + name.size());
    return Step::kValue;
}

Step Reader::close() {
    open_.pop_back();
    return Step::kDone;
}

/// From the opening quote; the text is left in the input when it has no escapes.
bool Reader::readString(std::string_view& text) {
    const char* const start = ++at_;
    const char* c = start;
    while (c != end_ && *c != '"' && *c != '\\')
        ++c;
    if (c != end_ && *c == '"') {
        text = {start, static_cast<std::size_t>(c - start)};
        at_ = c + 1;
        return true;
    }
    decoded_.assign(start, c);
    for (;;) {
        if (c == end_)
            return refuse(start - 1, "a string is not closed");
        if (*c == '"')
            break;
        if (*c == '\\') {
            if (!readEscape(c))
                return false;
            continue;
        }
        const char* const plain = c;
        while (c != end_ && *c != '"' && *c != '\\')
            ++c;
        decoded_.append(plain, c);
    }
    text = decoded_;
    at_ = c + 1;
    return true;
}

/// From the backslash.
bool Reader::readEscape(const char*& at) {
    const char* const escape = at++;
    if (at == end_)
        return refuse(escape, "a string is not closed");
    switch (*at++) {
    case '"': decoded_ += '"'; break;
    case '\\': decoded_ += '\\'; break;
    case '/': decoded_ += '/'; break;
    case 'b': decoded_ += '\b'; break;
    case 'f': decoded_ += '\f'; break;
    case 'n': decoded_ += '\n'; break;
    case 'r': decoded_ += '\r'; break;
    case 't': decoded_ += '\t'; break;
    case 'u': {
        std::uint32_t code = 0;
        if (!readCodeUnit(at, code))
            return refuse(escape, "a \\u escape needs four hexadecimal digits");
        // The first half of a pair takes the next escape as its second half, whatever that is, as jsoncpp does; a
        // second half alone is kept as it is.
        if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t second = 0;
            const bool escaped = end_ - at >= 2 && at[0] == '\\' && at[1] == 'u';
            at += escaped ? 2 : 0;
            if (!escaped || !readCodeUnit(at, second))
                return refuse(escape, "a \\u escape of a surrogate is not followed by its second half");
            code = 0x10000 + ((code & 0x3FF) << 10) + (second & 0x3FF);
        }
        appendUtf8(decoded_, code);
        break;
    }
    default: return refuse(escape, "a string has an unknown escape");
    }
    return true;
}

bool Reader::readCodeUnit(const char*& at, std::uint32_t& unit) {
    if (end_ - at < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(*at++);
        if (digit < 0)
            return false;
        unit = unit << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

/// A sign or digit begins a number, which then runs over digits, a point and digits, and an exponent, any of them
/// empty; jsoncpp reads the same, and then refuses what does not convert.
void Reader::skipNumber() {
    const auto digits = [this] {
        while (at_ != end_ && isDigit(*at_))
            ++at_;
    };
    ++at_;
    digits();
    if (at('.')) {
        ++at_;
        digits();
    }
    if (at('e') || at('E')) {
        ++at_;
        if (at('+') || at('-'))
            ++at_;
        digits();
    }
}

bool Reader::readNumber(Json::Value& value) {
    const char* const start = at_;
    // jsoncpp takes this for the start of an infinity, which it does not allow.
    if ((*start == '-' || *start == '+') && end_ - start >= 2 && start[1] == 'I')
        return refuse(start, "a value is missing");
    skipNumber();
    const std::string_view number(start, at_ - start);
    const bool whole = *start != '+' && number.find_first_of(".eE") == std::string_view::npos;

    if (whole) {
        const bool negative = *start == '-';
        std::uint64_t magnitude = 0;
        bool fits = true;
        constexpr auto kLargest = std::numeric_limits<std::uint64_t>::max();
        for (const char digit : number.substr(negative ? 1 : 0)) {
            const auto d = static_cast<std::uint64_t>(digit - '0');
            fits = fits && magnitude <= (kLargest - d) / 10;
            magnitude = magnitude * 10 + d;
        }
        constexpr auto kLargestInt = static_cast<std::uint64_t>(std::numeric_limits<Json::Int64>::max());
        if (fits && negative && magnitude <= kLargestInt + 1) {
            put(value, Json::Value(static_cast<Json::Int64>(0 - magnitude)));
            return true;
        }
        if (fits && !negative) {
            put(value, magnitude <= kLargestInt ? Json::Value(static_cast<Json::Int64>(magnitude))
                                                : Json::Value(static_cast<Json::UInt64>(magnitude)));
            return true;
        }
    }

    // A number that no integer holds is a double, or 0 when it is too small for one.
    const std::string_view text = number.substr(*start == '+' ? 1 : 0);
    double real = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), real);
    if (end == text.data() + text.size()) {
        if (problem == std::errc()) {
            put(value, Json::Value(real));
            return true;
        }
        if (problem == std::errc::result_out_of_range && !tooLarge(text)) {
            put(value, Json::Value(number.starts_with('-') ? -0.0 : 0.0));
            return true;
        }
    }
    return refuse(start, fmt::format("'{}' is not a number", number.substr(0, kQuotedNumber)));
}

bool Reader::readLiteral(std::string_view literal, Json::Value value, Json::Value& slot) {
    if (!std::string_view(at_, end_ - at_).starts_with(literal))
        return refuse(at_, "a value is missing");
    at_ += literal.size();
    put(slot, std::move(value));
    return true;
}

bool Reader::skipComments() {
    for (;;) {
        skipSpace();
        if (!at('/'))
            return true;
        const char* const end = commentEnd();
        if (!end)
            return refuse(at_, end_ - at_ >= 2 && at_[1] == '*' ? "a comment is not closed" : "a value is missing");
        at_ = end;
    }
}

const char* Reader::commentEnd() const {
    const std::string_view rest(at_, end_ - at_);
    if (rest.starts_with("//")) {
        const std::size_t lineEnd = rest.find_first_of("\r\n", 2);
        return lineEnd == std::string_view::npos ? end_ : at_ + lineEnd + 1;
    }
    if (!rest.starts_with("/*"))
        return nullptr;
    if (const std::size_t blockEnd = rest.find("*/", 2); blockEnd != std::string_view::npos)
        return at_ + blockEnd + 2;
    // jsoncpp also takes one that is not closed for closed at the end of the text, if the text ends in a slash.
    return rest.size() > 2 && rest.back() == '/' ? end_ : nullptr;
}

/// What jsoncpp reads as one token, though it may not be one.
void Reader::skipToken() {
    if (at_ == end_)
        return;
    const std::string_view rest(at_, end_ - at_);
    const auto skip = [this](std::size_t count) { at_ += std::min<std::size_t>(count, end_ - at_); };
    switch (*at_) {
    case '"':
        for (const char* c = at_ + 1; c != end_; ++c) {
            if (*c == '"') {
                at_ = c + 1;
                return;
            }
            if (*c == '\\' && ++c == end_)
                break;
        }
        at_ = end_;
        return;
    case '/':
        if (const char* const end = commentEnd())
            at_ = end;
        else
            skip(rest.starts_with("/*") ? rest.size() : 2);
        return;
    case 't': skip(rest.starts_with("true") ? 4 : 1); return;
    case 'f': skip(rest.starts_with("false") ? 5 : 1); return;
    case 'n': skip(rest.starts_with("null") ? 4 : 1); return;
    case '-':
    case '+':
        if (rest.size() >= 2 && rest[1] == 'I') {
            skip(2);
            return;
        }
        skipNumber();
        return;
    default:
        if (isDigit(*at_))
            skipNumber();
        else
            skip(1);
    }
}

bool Reader::refuse(const char* at, std::string reason) {
    failedAt_ = at;
    reason_ = std::move(reason);
    return false;
}

Step Reader::fail(const char* at, std::string reason) {
    refuse(at, std::move(reason));
    return Step::kFailed;
}

} // namespace

std::optional<Json::Value> read(std::string_view text, const ReadOptions& options, std::string* error) {
    Reader reader(text, options);
    Json::Value root;
    if (reader.read(root))
        return root;
    if (error)
        *error = reader.reason();
    return std::nullopt;
}

} // namespace eng::json
