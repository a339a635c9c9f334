/*
 * Converts JSON between the host's form and the library's. Both directions walk the value
 * recursively: incoming scalars all become texts, and outgoing containers are rebuilt without
 * their empty parts.
 */
#include "KXJSON.h"

#include "base/Format.h"

namespace {

Json::Value DataParseToObject(Json::Value value) {
    switch (value.type()) {
    case Json::arrayValue:
    case Json::objectValue:
        for (Json::Value& part : value)
            part = DataParseToObject(std::move(part));
        return value;
    case Json::booleanValue: return value.asBool() ? "1" : "0";
    // Six decimals, so 1.5 becomes "1.500000".
    case Json::realValue: return formatText("%f", value.asDouble());
    default: return value.asString();
    }
}

bool isEmptyText(const Json::Value& value) {
    return value.isString() && value.asString().empty();
}

Json::Value DicParseJSON(const Json::Value& dictionary) {
    Json::Value object = jsonObject();
    for (const std::string& key : dictionary.getMemberNames()) {
        // The member is judged after its own conversion, so {"a": 1, "b": null, "c": {}} becomes
        // {"a": 1}.
        if (Json::Value member = KXJSON::ValueParseJSON(dictionary[key]); !isEmptyText(member))
            object[key] = std::move(member);
    }
    return object;
}

Json::Value ArParseJSON(const Json::Value& elements) {
    Json::Value array = jsonArray();
    for (const Json::Value& source : elements) {
        // Dropped elements leave no gap: ["x", null, "y"] becomes ["x", "y"], so later elements
        // move to lower positions.
        if (Json::Value element = KXJSON::ValueParseJSON(source); !isEmptyText(element))
            array.append(std::move(element));
    }
    return array;
}

} // namespace

JsonView KXJSON::DataParse(std::string_view text) {
    const JsonView parsed = parseJson(text);
    return parsed.isArray() || parsed.isObject() ? JsonView(DataParseToObject(parsed.raw())) : JsonView();
}

Json::Value KXJSON::ValueParseJSON(const Json::Value& value) {
    if (value.isArray())
        return ArParseJSON(value);
    if (value.isObject() && !value.empty())
        return DicParseJSON(value);
    return value.isString() || value.isNumeric() ? value : "";
}
