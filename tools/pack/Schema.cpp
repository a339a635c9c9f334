/*
 * Describes the shapes of JSON values as kinds, each a test paired with words for the error
 * message. Simple kinds are combined into larger ones, whose descriptions are joined along with
 * their tests. The check functions apply them to a value and throw at the first mismatch.
 */
#include "tools/pack/Schema.h"

#include "tools/pack/Errors.h"
#include "tools/pack/Sources.h"

#include <algorithm>

namespace pack::schema {

Kind text() {
    return {"a text", &Json::Value::isString};
}

Kind number() {
    return {"a number", &Json::Value::isNumeric};
}

Kind flag() {
    return {"true or false", &Json::Value::isBool};
}

Kind object() {
    return {"an object", &Json::Value::isObject};
}

Kind list() {
    return {"a list", &Json::Value::isArray};
}

Kind colour() {
    return {"a colour", [](const Json::Value& value) {
                const std::string code = value.isString() ? value.asString() : "";
                // "#ff8800" has 7 characters and "#ff8800cc" has 9. The length test also rules out
                // a bare "#", whose empty rest would pass as hexadecimal.
                return (code.size() == 7 || code.size() == 9) && code[0] == '#' && isHexadecimal(code.substr(1));
            }};
}

Kind numbers(unsigned count) {
    // numbers(2) accepts [1, 2.5], but neither [1] nor [1, "2"].
    return {fmt::format("{} numbers", count), [count, all = listOf(number())](const Json::Value& value) {
                return all.accepts(value) && value.size() == count;
            }};
}

Kind listOf(const Kind& element) {
    return {"a list, each " + element.description, [element](const Json::Value& value) {
                // An empty list passes, so callers that need elements must test for them. An
                // object is refused first, as its values could be iterated too.
                return value.isArray() && std::all_of(value.begin(), value.end(), element.accepts);
            }};
}

Kind either(const Kind& first, const Kind& second) {
    // For a number or a pair this reads "a number or 2 numbers".
    return {first.description + " or " + second.description,
            [first, second](const Json::Value& value) { return first.accepts(value) || second.accepts(value); }};
}

Kind oneOf(const std::vector<std::string>& words) {
    return {fmt::format("one of {}", fmt::join(words, ", ")), [words](const Json::Value& value) {
                return value.isString() && std::find(words.begin(), words.end(), value.asString()) != words.end();
            }};
}

Fields operator+(Fields first, const Fields& second) {
    // insert leaves existing keys alone, so where both have a field, that of `first` stays.
    first.insert(second.begin(), second.end());
    return first;
}

void check(const std::string& name, const Json::Value& value, const Kind& kind) {
    // The message shows at most 60 characters of the value.
    if (!kind.accepts(value))
        fail("{} must be {}, not {:.60}", name, kind.description, compactJson(value));
}

void check(const Json::Value& value, const Fields& fields, const std::vector<std::string>& required) {
    check("the entry", value, object());
    for (auto member = value.begin(); member != value.end(); ++member) {
        const auto field = fields.find(member.name());
        // Refusing unknown keys brings a misspelt optional key to light.
        require(field != fields.end(), "unknown key \"{}\"", member.name());
        check(field->first, *member, field->second);
    }
    // Only presence is left to test; the loop above has checked the kinds.
    for (const std::string& key : required)
        require(value.isMember(key), "\"{}\" is missing", key);
}

} // namespace pack::schema
