/*
 * Holds settings in memory as a map of texts and mirrors them to one JSON object on disk. The
 * constructor loads the file, the getters answer from the map alone, and a setter that alters
 * something marks the store, so that the next flush writes the whole map. Integers are kept as
 * their decimal text, so both kinds of getter can read the same key.
 */
#include "engine/storage/Preferences.h"

#include "engine/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonFile.h"

#include <json/writer.h>

#include <charconv>

namespace eng {
namespace {

std::filesystem::path storeFile() {
    return platform().writableFolder / "settings.json";
}

} // namespace

Preferences& preferences() {
    return service<Preferences>();
}

Preferences::Preferences() {
    const auto text = readFile(storeFile());
    if (!text)
        return;
    const auto root = json::parse(*text);
    if (!root) {
        log("{} is damaged; starting with no settings", storeFile().string());
        return;
    }
    for (auto entry = root->begin(); entry != root->end(); ++entry)
        if (entry->isString())
            values_[entry.name()] = entry->asString();
}

Preferences::~Preferences() {
    flush();
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return fallback;
    int value = 0;
    // from_chars leaves the 0 in place when the text begins with no number or the number overflows
    // an int, and it stops at the first foreign character: "12px" gives 12.
    std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    // An absent key counts as a change even when its new value is empty.
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value)
        return;
    values_[key] = value;
    changed_ = true;
}

void Preferences::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Preferences::flush() {
    if (!std::exchange(changed_, false))
        return;
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : values_)
        root[key] = value;
    Json::StreamWriterBuilder writer;
    // Otherwise jsoncpp writes characters beyond ASCII as escapes.
    writer["emitUTF8"] = true;
    if (!writeFileAtomically(storeFile(), Json::writeString(writer, root)))
        log("cannot write {}", storeFile().string());
}

} // namespace eng
