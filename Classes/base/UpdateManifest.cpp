/*
 * Reads and writes flat XML property lists, and converts between such a list and an update
 * manifest. On the way in, readPropertyList() gives the entries that fromPropertyList() divides
 * into named fields and files; toPropertyList() and writePropertyList() lead back. File names pass
 * through unchecked, so a caller has to ask isSafeResourceName() before it builds a path from one.
 */
#include "base/UpdateManifest.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kDownUrlKey = "DownURL";
constexpr const char* kFolderKey = "UpdateFolderName";
constexpr const char* kVersionKey = "ClientVer";
constexpr const char* kStoreKey = "client_update_url_android";
constexpr const char* kOtherStoreKey = "client_update_url_ios";

std::string textOf(const tinyxml2::XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

} // namespace

std::optional<PropertyList> readPropertyList(std::string_view xml, int* errorCode) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.Parse(xml.data(), xml.size());
    // The handle passes a missing element along as null, so one test of the result covers both
    // levels.
    const auto* dictionary =
        tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    if (error != tinyxml2::XML_SUCCESS || !dictionary) {
        if (errorCode)
            *errorCode = error != tinyxml2::XML_SUCCESS ? error : tinyxml2::XML_ERROR_PARSING;
        return std::nullopt;
    }

    PropertyList entries;
    // The value is the text of whichever element follows the key. An element without text, such as
    // <true/>, gives an empty value, and the last of several equal keys wins.
    for (const auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        entries[textOf(key)] = textOf(key->NextSiblingElement());
    return entries;
}

std::string writePropertyList(const PropertyList& entries) {
    tinyxml2::XMLPrinter printer;
    const auto element = [&](const char* name, const std::string& text) {
        printer.OpenElement(name);
        // PushText escapes characters such as '&' and '<', so addresses and names can be passed as
        // they are.
        printer.PushText(text.c_str());
        printer.CloseElement();
    };
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    printer.OpenElement("dict");
    for (const auto& [key, value] : entries) {
        element("key", key);
        element("string", value);
    }
    printer.CloseElement();
    printer.CloseElement();
    return printer.CStr();
}

UpdateManifest UpdateManifest::fromPropertyList(PropertyList entries) {
    // Extracting removes the entry, so that what is left in the end is the list of files. A
    // missing key gives an empty text.
    const auto take = [&](const char* key) {
        const auto entry = entries.extract(key);
        return entry ? entry.mapped() : std::string();
    };
    UpdateManifest manifest;
    manifest.downUrl = take(kDownUrlKey);
    manifest.folderName = take(kFolderKey);
    manifest.storeUrl = take(kStoreKey);
    const std::string version = take(kVersionKey);
    // Without a leading number the version stays 0, and reading stops at the first character that
    // does not fit: "1.2.3" gives 1.2.
    std::from_chars(version.data(), version.data() + version.size(), manifest.clientVersion);
    // The second store address is not kept, but it must be removed or it would count as a file.
    // toPropertyList() writes storeUrl under both keys.
    entries.erase(kOtherStoreKey);
    manifest.files = std::move(entries);
    return manifest;
}

PropertyList UpdateManifest::toPropertyList() const {
    PropertyList entries = files;
    // The fields are written after the files, so they win over a file entry with the same key.
    entries[kDownUrlKey] = downUrl;
    entries[kFolderKey] = folderName;
    entries[kVersionKey] = fmt::to_string(clientVersion);
    entries[kStoreKey] = storeUrl;
    entries[kOtherStoreKey] = storeUrl;
    return entries;
}

bool isSafeResourceName(std::string_view name) {
    // The unsigned parameter matters: as signed characters, the bytes of non-ASCII names would be
    // negative and count as control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    if (name.empty() || name.front() == '/' || std::any_of(name.begin(), name.end(), forbidden))
        return false;
    // Compares whole parts between slashes: "a/../b" fails at its second part, while "a..b" is a
    // single part and passes.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}
