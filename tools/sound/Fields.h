#pragma once

#include <json/json.h>

#include <array>
#include <set>
#include <string>

namespace sound {

/// Reads the members of one object of a description. Every fault is a std::runtime_error that names the member.
class Fields {
public:
    explicit Fields(Json::Value object);

    double number(const std::string& key, double fallback, double least, double most);
    /// Two numbers; a single number stands for both.
    std::array<double, 2> pair(const std::string& key, double fallback, double least, double most);
    /// A text; a list of texts is joined with blanks, so that a tune can be written over several lines.
    std::string text(const std::string& key, const std::string& fallback);
    /// A list with at least one element.
    const Json::Value& list(const std::string& key);

    /// Throws when the object has a member that nothing has asked for, which is most likely misspelt.
    void rejectUnread() const;

private:
    const Json::Value& take(const std::string& key);

    const Json::Value object_;
    std::set<std::string> read_;
};

} // namespace sound
