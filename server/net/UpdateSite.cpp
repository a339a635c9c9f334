/*
 * Serves a pack of update files over HTTP from a thread of its own: a manifest built afresh for
 * each request, and the files that the pack's digest list names. The constructor sets options and
 * routes, binds the port and returns only once the server is running; the destructor stops it and
 * joins the thread. The routes keep their own copies of the folder and address.
 */
#include "server/net/UpdateSite.h"

#include "base/FileIo.h"
#include "base/UpdateManifest.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* kBasePath = "/pellixUpdate/";
constexpr const char* kFilesFolder = "files";
constexpr double kNewestClient = 1.5;
constexpr std::size_t kWorkers = 2;
constexpr int kNotFound = 404;

/// Read for every request, so that a rebuilt pack is offered without a restart.
PropertyList digestsOf(const std::filesystem::path& pack) {
    // A list that cannot be parsed counts as empty, and then every file request ends in a 404.
    return readPropertyList(readWholeFile(pack / kLocalDigestsName).value_or("")).value_or(PropertyList());
}

} // namespace

std::string UpdateSite::baseUrl(const std::string& address, int port) {
    return fmt::format("http://{}:{}{}", address, port, kBasePath);
}

UpdateSite::UpdateSite(const std::string& address, int port, const std::filesystem::path& pack)
    : http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold up stopping.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    // The library's default would let two servers share the port.
    http_->set_socket_options([](socket_t socket) {
        // On Linux this still lets a restarted server bind while old connections linger in
        // TIME_WAIT.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    http_->Get(fmt::format("{}{}", kBasePath, kManifestName),
               [pack, url = baseUrl(address, port)](const httplib::Request&, httplib::Response& response) {
                   const UpdateManifest manifest{digestsOf(pack), url, kFilesFolder, kNewestClient};
                   response.set_content(writePropertyList(manifest.toPropertyList()), "application/xml");
               });
    http_->Get(fmt::format("{}{}/(.+)", kBasePath, kFilesFolder),
               [pack](const httplib::Request& request, httplib::Response& response) {
                   const std::string name = request.matches[1];
                   // The name comes from the request, so "files/a/b.png" asks for "a/b.png". It
                   // has to pass both checks before it is joined to the folder; the list is not
                   // read when the first fails.
                   const bool listed = isSafeResourceName(name) && digestsOf(pack).contains(name);
                   if (const auto bytes = listed ? readWholeFile(pack / name) : std::nullopt)
                       response.set_content(*bytes, "application/octet-stream");
                   else
                       response.status = kNotFound;
               });

    // Bound before the thread starts, so that a failure reaches the caller as an exception and
    // leaves no thread to join.
    if (!http_->bind_to_port(address, port))
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: the port is in use", address, port));
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // The library ignores a stop() that comes before it runs.
    while (!http_->is_running())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

UpdateSite::~UpdateSite() {
    http_->stop();
    thread_.join();
}

} // namespace server
