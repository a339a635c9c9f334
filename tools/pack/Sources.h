#pragma once

#include <json/json.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

/// Everything below `resources/`, read once, by paths such as "pictures/parts/star.svg".
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    /// The paths that begin and end so, in order.
    [[nodiscard]] std::vector<std::string> list(std::string_view prefix, std::string_view suffix) const;
    [[nodiscard]] bool has(const std::string& path) const { return files_.contains(path); }
    /// Throws when there is no such file.
    [[nodiscard]] const std::string& text(const std::string& path) const;
    [[nodiscard]] Json::Value json(const std::string& path) const;

    [[nodiscard]] const Json::Value& palette() const { return palette_; }
    /// The palette's colour for "$name"; any other text as it is.
    [[nodiscard]] std::string colour(const std::string& text) const;
    /// The value with every "$name" in it replaced.
    [[nodiscard]] Json::Value withColours(Json::Value value) const;

private:
    std::map<std::string, std::string> files_;
    Json::Value palette_;
};

/// The path without the prefix and suffix that it was listed by.
std::string stem(std::string_view path, std::string_view prefix, std::string_view suffix);
/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& file);
/// Allows comments, and throws at a key that is given twice.
Json::Value parseJson(std::string_view text);
std::string compactJson(const Json::Value& value);
/// The members of both objects; where both have one, that of `over`.
Json::Value merged(Json::Value base, const Json::Value& over);
bool isHexadecimal(std::string_view text);

} // namespace pack
