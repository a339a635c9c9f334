#pragma once

#include "base/UpdateManifest.h"
#include "engine/net/HttpClient.h"

#include <deque>
#include <vector>

namespace test {

/// An update site in memory. As it comes it offers no files, so that the updater has nothing to do.
class FakeSite : public eng::HttpClient {
public:
    static constexpr const char* kUrl = "http://site/pellixUpdate/";

    /// Serves a file, and lists it in the manifest with its digest.
    void offer(const std::string& name, const std::string& bytes);

    void get(eng::HttpRequest request, std::function<void(const eng::HttpResponse&)> done) override;
    void poll() override;
    [[nodiscard]] int pending() const override { return static_cast<int>(answers_.size()); }
    void cancelAll() override { answers_.clear(); }

    UpdateManifest manifest{.downUrl = "http://files/", .folderName = "v1", .clientVersion = 1.5};
    /// The bodies by name. One under the manifest's name is served in the manifest's place.
    std::map<std::string, std::string> bodies;
    /// How many of the next requests for a name fail.
    std::map<std::string, int> failures;
    /// Every address asked for so far.
    std::vector<std::string> fetched;

private:
    std::deque<std::function<void()>> answers_;
};

} // namespace test
