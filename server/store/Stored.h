#pragma once

#include "base/Json.h"

#include <any>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

/// Lists, after their declarations, the fields of a record that are saved. A field may be a number, a flag, a text, a
/// Json::Value, another such record, or a vector, array, set or map (by int or text) of these. Fields are saved under
/// their names, so one that is added later starts from its default in old saves.
#define STORED_FIELDS(...)                                                                                             \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__;                                                      \
    auto fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace server {

/// Calls `visit(name, field)` for each of a record's STORED_FIELDS.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    std::string_view names = Record::kFieldNames;
    const auto nextName = [&] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size());
        return std::string(name);
    };
    std::apply([&](auto&... field) { (visit(nextName(), field), ...); }, record.fields());
}

template <class T>
Json::Value toStored(const T& value) {
    if constexpr (requires { T::kFieldNames; }) {
        Json::Value object(Json::objectValue);
        forEachField(value, [&](const std::string& name, const auto& field) { object[name] = toStored(field); });
        return object;
    } else if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else if constexpr (std::convertible_to<T, Json::Value>) {
        return value;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Value object(Json::objectValue);
        for (const auto& [key, element] : value)
            object[Json::Value(key).asString()] = toStored(element);
        return object;
    } else {
        return jsonArray(value, [](const typename T::value_type& element) { return toStored(element); });
    }
}

/// What was not saved keeps the value that it has.
template <class T>
void fromStored(const JsonView& stored, T& value) {
    if (!stored.exists())
        return;
    if constexpr (requires { T::kFieldNames; }) {
        forEachField(value, [&](const std::string& name, auto& field) { fromStored(stored[name], field); });
    } else if constexpr (requires { T::fromJson(stored); }) {
        value = T::fromJson(stored);
    } else if constexpr (std::same_as<T, Json::Value>) {
        value = stored.raw();
    } else if constexpr (std::same_as<T, std::string>) {
        value = stored.asString();
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(stored.asDouble());
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        value = static_cast<T>(stored.asInt64());
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const std::string& key : stored.memberNames()) {
            if constexpr (std::integral<typename T::key_type>)
                fromStored(stored[key], value[std::stoi(key)]);
            else
                fromStored(stored[key], value[key]);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const JsonView storedElement : stored) {
            typename T::value_type element{};
            fromStored(storedElement, element);
            value.insert(value.end(), std::move(element));
        }
    } else {
        for (int i = 0; i < std::ssize(value); ++i)
            fromStored(stored[i], value[i]);
    }
}

/// The records that features keep for themselves. Such a record has STORED_FIELDS and a `kSection`, its unique name.
class Sections {
public:
    /// The record of that type, with its defaults when none was saved. The reference lives as long as this object.
    template <class Record>
    Record& get() {
        Open& open = open_[Record::kSection];
        if (!open.record.has_value()) {
            fromStored(stored_[Record::kSection], open.record.emplace<Record>());
            open.save = [](const std::any& record) { return toStored(std::any_cast<const Record&>(record)); };
        }
        return std::any_cast<Record&>(open.record);
    }

    [[nodiscard]] Json::Value toJson() const {
        Json::Value all = stored_.isObject() ? stored_.raw() : jsonObject();
        for (const auto& [name, open] : open_)
            all[name] = open.save(open.record);
        return all;
    }

    static Sections fromJson(const JsonView& stored) {
        Sections sections;
        sections.stored_ = stored;
        return sections;
    }

private:
    struct Open {
        std::any record;
        Json::Value (*save)(const std::any&) = nullptr;
    };

    JsonView stored_;
    std::map<std::string, Open> open_;
};

} // namespace server
