#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A read-only JSON value that never throws: what is missing or of the wrong type reads as 0, false or empty.
/// Views are cheap to copy, and each keeps its document alive, so one may be stored.
class JsonView {
public:
    class Iterator;

    JsonView() = default;
    JsonView(Json::Value value); // NOLINT(google-explicit-constructor): any value can be read through a view

    JsonView operator[](std::string_view member) const;
    JsonView operator[](int index) const;

    /// False for a missing member, for null, and for the result of a text that did not parse.
    [[nodiscard]] bool exists() const { return !raw().isNull(); }
    [[nodiscard]] bool isObject() const { return raw().isObject(); }
    [[nodiscard]] bool isArray() const { return raw().isArray(); }
    [[nodiscard]] bool isString() const { return raw().isString(); }
    [[nodiscard]] bool isNumber() const { return raw().isNumeric(); }
    /// Whether an object has the member, even a null one.
    [[nodiscard]] bool has(std::string_view member) const;
    /// The number of elements or members.
    [[nodiscard]] int size() const { return static_cast<int>(raw().size()); }
    [[nodiscard]] std::vector<std::string> memberNames() const;

    /// Fractions are cut off, numbers out of range are clamped, and true is 1.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] std::int64_t asInt64() const;
    [[nodiscard]] double asDouble() const;
    /// True for true and for any number but 0.
    [[nodiscard]] bool asBool() const { return asDouble() != 0; }
    /// A whole number reads as its decimal text.
    [[nodiscard]] std::string asString() const;
    /// The elements of an array, each read with asInt().
    [[nodiscard]] std::vector<int> asInts() const;
    [[nodiscard]] const Json::Value& raw() const { return value_ ? *value_ : Json::Value::nullSingleton(); }

    /// The elements of an array; anything else has none.
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const;

private:
    JsonView inner(const Json::Value* part) const;

    std::shared_ptr<const Json::Value> value_;
};

class JsonView::Iterator {
public:
    Iterator(JsonView array, int index) : array_(std::move(array)), index_(index) {}
    JsonView operator*() const { return array_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    JsonView array_;
    int index_;
};

/// The result does not `exist()` when the text is not JSON; `error`, if given, is then told why, in one line.
JsonView parseJson(std::string_view text, std::string* error = nullptr);

/// Compact text that ends in a newline, as requests and replies are sent.
std::string writeJson(const Json::Value& value);

/// `jsonObject({{"characterId", id}, {"name", name}})`
Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// An array of `convert(element)` for each element of a range.
template <class Range, class Convert>
Json::Value jsonArray(const Range& range, Convert convert) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : range)
        array.append(convert(element));
    return array;
}

/// `jsonArray(ids)`, `jsonArray({1, 2, 3})`, or `jsonArray()` for an empty one.
template <class Range = std::initializer_list<Json::Value>>
Json::Value jsonArray(const Range& range = {}) {
    return jsonArray(range, [](const auto& element) { return Json::Value(element); });
}
