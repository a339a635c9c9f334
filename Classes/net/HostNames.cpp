/*
 * Turns a host name into IPv4 text, keeping successful answers in a shared map so that a repeated
 * call skips the resolver.
 */
#include "net/HostNames.h"

#include "engine/core/Service.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <map>
#include <optional>

namespace {

struct KnownHosts {
    std::map<std::string, std::string> addresses;
};

std::optional<std::string> lookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // A failed call leaves no list to free, so the early return leaks nothing.
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    // Takes the first result alone, and copies its text out before the list is freed.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text.data(), text.size());
    freeaddrinfo(found);
    return text.data();
}

} // namespace

std::string _dnsParse(const std::string& host) {
    auto& addresses = eng::service<KnownHosts>().addresses;
    if (const auto known = addresses.find(host); known != addresses.end())
        return known->second;
    const std::optional<std::string> address = lookUp(host);
    return address ? addresses[host] = *address : "0.0.0.0";
}
