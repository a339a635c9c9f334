#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The top-level dictionary of an XML property list, each value as text.
using PropertyList = std::map<std::string, std::string>;

/// Nothing when the text is not a property list; `errorCode`, if given, is then set to the XML parser's code.
std::optional<PropertyList> readPropertyList(std::string_view xml, int* errorCode = nullptr);
std::string writePropertyList(const PropertyList& entries);

/// The manifest's name on the update site.
inline constexpr const char* kManifestName = "updateMD5.plist";
/// The digests of the installed files, in the pack and in the writable folder.
inline constexpr const char* kLocalDigestsName = "updateMD5_android.plist";

/// What the update site offers.
struct UpdateManifest {
    PropertyList files; ///< name to MD5; the names are not checked: see isSafeResourceName
    std::string downUrl;
    std::string folderName;
    double clientVersion = 0;
    std::string storeUrl;

    static UpdateManifest fromPropertyList(PropertyList entries);
    [[nodiscard]] PropertyList toPropertyList() const;
};

/// Whether a name from outside stays below the folder that it is appended to: not empty, not absolute, with no ".."
/// between its slashes, and free of backslashes and control characters.
bool isSafeResourceName(std::string_view name);
