/*
 * Loads the source folder into memory and answers the other stages from there, as text, as JSON or
 * with palette colours filled in. The free functions below give those stages one way to read,
 * write and merge JSON.
 */
#include "tools/pack/Sources.h"

#include "base/FileIo.h"
#include "tools/pack/Errors.h"

#include <algorithm>
#include <memory>

namespace pack {

Sources::Sources(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files_[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
    // Must come after the loop, because json() looks in files_. Without a palette file the
    // constructor throws.
    palette_ = within("palette.json", [&] { return json("palette.json"); });
}

// The order is that of the map's keys, so it does not depend on how the file system lists its
// entries.
std::vector<std::string> Sources::list(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const auto& file : files_)
        if (file.first.starts_with(prefix) && file.first.ends_with(suffix))
            paths.push_back(file.first);
    return paths;
}

const std::string& Sources::text(const std::string& path) const {
    const auto found = files_.find(path);
    require(found != files_.end(), "there is no file {}", path);
    return found->second;
}

Json::Value Sources::json(const std::string& path) const {
    return parseJson(text(path));
}

std::string Sources::colour(const std::string& text) const {
    // Only "$" followed by a letter is a colour name, so "$5" stays as it is. The cast is needed
    // because isalpha is undefined for negative characters.
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1])))
        return text;
    const Json::Value& entry = palette_[text.substr(1)];
    require(entry.isString(), "the palette has no colour {}", text);
    return entry.asString();
}

Json::Value Sources::withColours(Json::Value value) const {
    if (value.isString())
        return colour(value.asString());
    // Goes down through lists and objects alike; the keys of objects are not changed.
    for (Json::Value& element : value)
        element = withColours(std::move(element));
    return value;
}

std::string stem(std::string_view path, std::string_view prefix, std::string_view suffix) {
    // "pictures/ui/ok.svg" gives "ui/ok". The path must really have both ends, as the lengths are
    // subtracted unchecked.
    return std::string(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

std::string readFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file);
    require(bytes.has_value(), "cannot read {}", file.string());
    return std::move(*bytes);
}

Json::Value parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    // Text after the end of the JSON value is an error.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string reason;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &reason)) {
        // The parser's message spans several lines; this keeps each error on one.
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        fail("{}", reason);
    }
    return value;
}

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation puts everything on one line.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15; // So that 0.1 stays 0.1.
    return Json::writeString(builder, value);
}

// Merges the top level only: a nested object or list in `over` replaces the one in `base` whole. A
// null `over` changes nothing, and a null `base` becomes an object with its first member.
Json::Value merged(Json::Value base, const Json::Value& over) {
    require(over.isObject() || over.isNull(), "expected an object");
    for (auto member = over.begin(); member != over.end(); ++member)
        base[member.name()] = *member;
    return base;
}

bool isHexadecimal(std::string_view text) {
    // Empty text passes, so the caller has to check the length.
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace pack
