#pragma once

#include "base/UpdateManifest.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"

#include <atomic>
#include <future>
#include <set>

/// Brings the resources up to date: fetches the update site's manifest, and then, one at a time, the files that differ
/// from it. What the player has to know or decide is put in the message box.
class ResourceUpdater : public eng::Object {
public:
    ~ResourceUpdater() override;

    /// Puts the writable folder in front of the search paths, and reads the list of the installed files.
    bool init() override;
    /// Asks for the manifest. A scene must be running, for the message box.
    void start() { updateFile(); }
    /// Whether every file is up to date and the game has taken them in. That may never come about.
    [[nodiscard]] bool isDone() const { return done_; }
    /// Blocks until the worker threads, if there are any, have compared the installed files and read the tables.
    void awaitWorker() const;

private:
    void DownloadFile(const std::string& base, const std::string& name);
    void RequestCompleted(const eng::HttpResponse& response);
    void takeManifest(const std::string& xml);
    void pollComparison();
    /// Asks for the first pending file, which stays pending until it is saved.
    void updateFile();
    /// False when the bytes are not those of the manifest, or cannot be written.
    bool saveFileData(const std::string& body, const std::string& name);
    void updateFail();
    void updateNewVer() const;
    void finish();

    PropertyList localList_;
    std::optional<UpdateManifest> manifest_;
    std::set<std::string> pending_;
    int retries_ = 0;

    // The workers share nothing with the main thread but these, and the tables while the main thread leaves them
    // alone. Destroying a future waits for its worker.
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> done_ = false;
    std::future<std::set<std::string>> comparison_;
    std::future<void> preload_;
};
