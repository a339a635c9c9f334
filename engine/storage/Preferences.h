#pragma once

#include <map>
#include <string>

namespace eng {

/// The settings store: texts by key, kept in the writable folder. Changes are saved at the end of the tick.
class Preferences {
public:
    Preferences();
    ~Preferences();

    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = {}) const;
    /// The fallback when the key is absent; 0 when its text is no number.
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    /// Saves the changes now.
    void flush();

private:
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

Preferences& preferences();

} // namespace eng
