/*
 * Runs the update as a chain of callbacks in which updateFile() picks the next step from the
 * state: without a manifest it fetches that, with files pending it fetches the first of them, and
 * with none left it finishes. The same call thus serves to start, to go on after a saved file and
 * to try again after a failure. Two pieces of work go to other threads: comparing the installed
 * files with the manifest, and reading the largest tables at the end.
 */
#include "updateDown/ResourceUpdater.h"

#include "CData.h"
#include "base/MD5.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "iosAndandroid.h"
#include "updateDown/OutdatedFiles.h"
#include "widgets/CustomPopTest.h"

namespace {

constexpr double kClientVersion = 1.5;
constexpr int kAutomaticRetries = 6;
constexpr int kHttpOk = 200;
constexpr int kStoreLink = 1;
constexpr const char* kSavedManifestName = "tempPlist";

bool saveInWritableFolder(const std::string& name, std::string_view bytes) {
    const bool saved = eng::writeFileAtomically(eng::files().writableFolder() / name, bytes);
    // Comes after the write, so that the next lookup of a picture can find the new file.
    eng::pictures().forgetFiles();
    if (!saved)
        eng::log("{} could not be saved", name);
    return saved;
}

// The new paths go in front in this order: the language's folder, "Default", the writable folder
// itself. A downloaded file is therefore found before one of the same name in the former paths.
void searchWritableFolderFirst() {
    const std::filesystem::path& writable = eng::files().writableFolder();
    std::vector<std::filesystem::path> paths = eng::files().searchPaths();
    paths.insert(paths.begin(), {writable / gameData().getCurLanguage(), writable / "Default", writable});
    eng::files().setSearchPaths(std::move(paths));
    eng::pictures().forgetFiles();
}

} // namespace

ResourceUpdater::~ResourceUpdater() {
    // Set before the members go: the comparison's future waits for its worker, which gives up at
    // its next file once it sees this. The preloading does not look at the flag and is waited for
    // in full.
    cancelled_ = true;
}

bool ResourceUpdater::init() {
    searchWritableFolderFirst();
    // Read after the search paths have changed, so that a list saved by an earlier update comes
    // first. A missing or unreadable list counts as empty, which makes the offered files outdated.
    localList_ = readPropertyList(eng::files().read(kLocalDigestsName).value_or("")).value_or(PropertyList());
    return true;
}

void ResourceUpdater::awaitWorker() const {
    // A future is valid from the start of its worker until get() is called; waiting on an invalid
    // one is undefined.
    if (comparison_.valid())
        comparison_.wait();
    if (preload_.valid())
        preload_.wait();
}

void ResourceUpdater::updateFile() {
    if (!manifest_)
        DownloadFile(currentHost().settings.updateUrl, kManifestName);
    else if (!pending_.empty())
        DownloadFile(manifest_->downUrl + manifest_->folderName + "/", *pending_.begin());
    else
        finish();
}

void ResourceUpdater::DownloadFile(const std::string& base, const std::string& name) {
    eng::log("-----:{}", base + name);
    // The tag brings the file's name back with the response, where it is needed for saving and for
    // striking the file off the pending ones.
    eng::http().get({.url = base + name, .tag = name}, eng::weakCall(this, &ResourceUpdater::RequestCompleted));
}

void ResourceUpdater::RequestCompleted(const eng::HttpResponse& response) {
    const bool arrived = response.transferred && response.status == kHttpOk;
    if (arrived && !manifest_) {
        retries_ = 0;
        takeManifest(response.body);
    } else if (arrived && saveFileData(response.body, response.tag)) {
        // A success resets the count, so the automatic retries are granted to each download and
        // not to the whole update.
        retries_ = 0;
        pending_.erase(response.tag);
        updateFile();
    } else {
        updateFail();
    }
}

void ResourceUpdater::takeManifest(const std::string& xml) {
    int error = 0;
    std::optional<PropertyList> entries = readPropertyList(xml, &error);
    if (!entries) {
        showNotice(formatText("xml parse error : %d", error));
        return;
    }
    manifest_ = UpdateManifest::fromPropertyList(std::move(*entries));
    saveInWritableFolder(kSavedManifestName, xml);
    // A manifest for 1.6 stops here, before any file is compared or fetched; one for 1.5 goes on.
    if (manifest_->clientVersion > kClientVersion) {
        showNotice(getConfigOfchinese("newVer"), eng::weakCall(this, &ResourceUpdater::updateNewVer));
        return;
    }
    // std::async copies its arguments, so the worker has its own manifest entries, local list and
    // search paths. Only the flag is shared, through std::cref, and must outlive the worker.
    comparison_ = std::async(std::launch::async, findOutdatedFiles, manifest_->files, localList_, eng::files(),
                             std::cref(cancelled_));
    eng::scheduler().every(0, this, &ResourceUpdater::pollComparison);
}

void ResourceUpdater::pollComparison() {
    // A wait of zero seconds just asks for the state, so the main thread is not held up by the
    // comparison.
    if (comparison_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    eng::scheduler().stop(this, &ResourceUpdater::pollComparison);
    // get() leaves the future invalid, so the polling has to be stopped by now. If nothing is
    // outdated the set is empty, and updateFile() goes straight to finish().
    pending_ = comparison_.get();
    updateFile();
}

bool ResourceUpdater::saveFileData(const std::string& body, const std::string& name) {
    const std::string digest = MD5::GetInstance()->DataEncode(body);
    if (digest != manifest_->files[name]) {
        eng::log("{} does not have the digest that the manifest gives", name);
        return false;
    }
    if (!saveInWritableFolder(name, body))
        return false;
    // The file is saved before its digest is listed. If the update breaks off between the two, the
    // list still has the old digest and the file is fetched again; files listed earlier are not.
    localList_[name] = digest;
    return saveInWritableFolder(kLocalDigestsName, writePropertyList(localList_));
}

void ResourceUpdater::updateFail() {
    // A download is tried once and then six times more; the seventh failure shows the notice. Its
    // button tries again without resetting the count, so another failure brings the notice back at
    // once.
    if (retries_ < kAutomaticRetries) {
        ++retries_;
        updateFile();
    } else {
        showNotice(getConfigOfchinese("UpdateFaile"), eng::weakCall(this, &ResourceUpdater::updateFile));
    }
}

void ResourceUpdater::updateNewVer() const {
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::OpenLink,
                                              jsonObject({{"openUrl", manifest_->storeUrl}, {"type", kStoreLink}}));
}

void ResourceUpdater::finish() {
    // Comes before the preloading, so that the tables are read after the resources have been
    // reloaded.
    gameData().reloadResources();
    if (preload_.valid())
        return;
    // Any lookup loads its table; these two are the largest, and would otherwise hold up the first battle. Nothing
    // else reads the tables until the login screen, which comes once they are done.
    preload_ = std::async(std::launch::async, [this] {
        gameData().getConfigOfMonster(0);
        gameData().getConfigOftb_mconfig({});
        // Set last, so that isDone() cannot report true while a table is still being read.
        done_ = true;
    });
}
