#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// Serves a pack's manifest, and the files that it lists and no others, on threads of its own.
class UpdateSite {
public:
    /// Throws std::runtime_error when the port cannot be had.
    UpdateSite(const std::string& address, int port, const std::filesystem::path& pack);
    ~UpdateSite();

    /// The address under which the manifest lies.
    static std::string baseUrl(const std::string& address, int port);

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

} // namespace server
