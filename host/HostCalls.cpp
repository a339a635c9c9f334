#include "host/HostCalls.h"

#include "HostInterface.h"
#include "base/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Files.h"
#include "host/StoreNotice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <thread>

namespace host {
namespace {

constexpr const char* kPlatformIdName = "platformId";

/// 0 for anything but a decimal number.
int decimal(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

/// The id serves as a password, so it comes from the system and not from the game's seeded generator. It is empty when
/// it could not be kept: an account made with it would be lost at the next start.
std::string platformId() {
    std::string id = eng::credentials().read(kPlatformIdName);
    if (!id.empty())
        return id;
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0)
        return {};
    id = fmt::format("{:02x}", fmt::join(bytes, ""));
    return eng::credentials().write(kPlatformIdName, id) ? id : std::string();
}

/// The library overwrites its picture at each share, so the player's copy gets a name of its own.
void keepPicture(const std::filesystem::path& picture) {
    const std::optional<std::string> bytes = eng::readFile(picture);
    std::filesystem::path copy;
    std::error_code error;
    for (int number = 1; copy.empty() || std::filesystem::exists(copy, error); ++number)
        copy = eng::files().writableFolder() / fmt::format("shared/picture-{}.png", number);
    if (bytes && eng::writeFileAtomically(copy, *bytes))
        eng::log("The picture to share is in {}", copy.string());
    else
        eng::log("Could not keep the picture {}", picture.string());
}

bool isWebLink(std::string url) {
    std::transform(url.begin(), url.end(), url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::none_of(url.begin(), url.end(), [](unsigned char letter) { return letter <= ' '; });
}

} // namespace

void HostCalls::handle(const std::string& text) const {
    const JsonView call = parseJson(text);
    switch (const int type = decimal(call["callType"].asString())) {
    case HostCall::PlatformLogin: return logIn();
    case HostCall::Purchase: return purchase(call);
    case HostCall::Share: return keepPicture(call["filePath"].asString());
    case HostCall::Achievement: return eng::log("Achievement {} unlocked", call["index"].asString());
    case HostCall::ReportUserId: return eng::log("Playing as {}", call["UID"].asString());
    case HostCall::Score: return eng::log("Score {} on leaderboard {}", call["count"].asInt(), call["type"].asInt());
    case HostCall::OpenLink: return openLink(call["openUrl"].asString());
    case HostCall::Leaderboards: return eng::log("Asked to show leaderboard {}", call["type"].asInt());
    default: return eng::log("Ignoring host call {}", type);
    }
}

void HostCalls::logIn() const {
    const std::string id = platformId();
    if (id.empty())
        eng::log("Could not keep a platform id");
    services_.answer(HostCall::PlatformLogin,
                     writeJson(id.empty() ? jsonArray() : jsonArray({jsonObject({{"fbid", id}})})));
}

void HostCalls::purchase(const JsonView& call) const {
    const bool credited = services_.credit && services_.credit(decimal(call["UID"].asString()), call["id"].asInt());
    showStoreNotice(credited);
    services_.answer(HostCall::Purchase, writeJson(jsonArray({jsonObject({{"result", credited}})})));
}

void HostCalls::openLink(const std::string& url) const {
    if (isWebLink(url))
        services_.openLink(url);
    else
        eng::log("Not opening a link that is neither http nor https");
}

void openInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    // A browser that inherited the local server's sockets would keep its ports taken after the game has ended.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return eng::log("Could not open {} with {}: {}", url, program, std::strerror(error));
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace host
