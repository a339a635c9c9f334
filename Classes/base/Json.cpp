/*
 * Wraps jsoncpp values in shared read-only views, and parses and writes JSON text. A lookup gives
 * a view of a part inside the same document, without copying it. A failed lookup gives a view that
 * holds no value and reads as null, so lookups can be chained and the conversions end in 0 or an
 * empty text.
 */
#include "base/Json.h"

#include <json/json.h>

#include <algorithm>
#include <limits>

namespace {

/// Far deeper than any message or table, and far too shallow to exhaust a thread's stack.
constexpr int kMaxDepth = 64;

std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c != '\n' && c != ' ' && c != '*')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

} // namespace

JsonView::JsonView(Json::Value value) : value_(std::make_shared<const Json::Value>(std::move(value))) {}

JsonView JsonView::inner(const Json::Value* part) const {
    JsonView view;
    // The aliasing pointer refers to the part but shares ownership of the whole document, which
    // therefore outlives the view it came from.
    if (part)
        view.value_ = {value_, part};
    return view;
}

JsonView JsonView::operator[](std::string_view member) const {
    return inner(isObject() ? raw().find(member.data(), member.data() + member.size()) : nullptr);
}

JsonView JsonView::operator[](int index) const {
    return inner(isArray() && index >= 0 && index < size() ? &raw()[index] : nullptr);
}

bool JsonView::has(std::string_view member) const {
    return (*this)[member].value_ != nullptr;
}

std::vector<std::string> JsonView::memberNames() const {
    return isObject() ? raw().getMemberNames() : std::vector<std::string>();
}

int JsonView::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t JsonView::asInt64() const {
    constexpr double kLargest = 9.2e18;
    // isInt64() also holds for a real number without a fraction, such as 5.0. The rest goes
    // through double, clamped just inside the 64-bit range because casting a larger value is
    // undefined: 2.7 gives 2, and 1e30 gives 9200000000000000000.
    return raw().isInt64() ? raw().asInt64() : static_cast<std::int64_t>(std::clamp(asDouble(), -kLargest, kLargest));
}

double JsonView::asDouble() const {
    // The type is checked first because jsoncpp throws when asked for the number in a text, an
    // array or an object.
    return isNumber() || raw().isBool() ? raw().asDouble() : 0;
}

std::string JsonView::asString() const {
    if (isString())
        return raw().asString();
    return raw().isInt64() ? std::to_string(raw().asInt64()) : std::string();
}

std::vector<int> JsonView::asInts() const {
    std::vector<int> numbers;
    for (const JsonView element : *this)
        numbers.push_back(element.asInt());
    return numbers;
}

JsonView::Iterator JsonView::begin() const {
    return {*this, 0};
}

JsonView::Iterator JsonView::end() const {
    // Iterators compare by index alone, so the end needs no array. For an object the end is 0
    // rather than its member count, which makes a loop over it run zero times.
    return {{}, isArray() ? size() : 0};
}

JsonView parseJson(std::string_view text, std::string* error) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value value;
    std::string reason;
    // Nesting beyond the limit is reported by an exception instead of a false result; catching it
    // makes it an ordinary parse failure.
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, &reason))
            return value;
    } catch (const Json::Exception& tooDeep) {
        reason = tooDeep.what();
    }
    if (error)
        *error = oneLine(reason);
    return {};
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members)
        object[name] = value;
    return object;
}
