/*
 * Runs HTTP downloads on a curl multi handle that moves only when polled. A request waits in a
 * list until the next poll starts it; each poll lets curl do what it can without blocking, then
 * takes finished transfers off the list and calls their handlers. One mutex guards the list and
 * the multi handle, and it is never held while a handler runs.
 */
#include "engine/backend/Desktop.h"
#include "engine/backend/Owned.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>

namespace eng::backend {
namespace {

constexpr std::size_t kMaxBodyBytes = 256 << 20;
constexpr long kMaxRedirects = 5;

struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    /// Null until the transfer is started. Cleaning it up also takes it out of the multi handle.
    Owned<CURL, curl_easy_cleanup> handle;
};

// Taking fewer bytes than offered makes curl fail the transfer, so a body that would pass the
// limit ends as not transferred instead of filling the memory.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* user) {
    std::string& body = *static_cast<std::string*>(user);
    if (body.size() + count > kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

void prepare(Transfer& transfer) {
    transfer.handle.reset(curl_easy_init());
    CURL* handle = transfer.handle.get();
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its time-outs, which does not go well with threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.connectTimeoutSeconds});
    // The read time-out limits a silence, not the whole transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{request.readTimeoutSeconds});
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    // Curl keeps this pointer until the handle is cleaned up, so the transfer must not move
    // meanwhile. It is prepared only once it is in the list, whose nodes stay in place.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    // A proxy from the environment cannot reach this machine's loopback addresses.
    if (request.url.starts_with("http://127."))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

class CurlClient : public HttpClient {
public:
    void get(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
        const std::scoped_lock lock(mutex_);
        transfers_.push_back({std::move(request), std::move(done)});
    }

    void poll() override {
        // Runs once a poll, so a request made by a handler below starts with the next poll.
        advance();
        // One at a time and unlocked: a handler may ask for more, or cancel the rest.
        while (const std::optional<Transfer> transfer = takeFinished())
            transfer->done(transfer->response);
    }

    [[nodiscard]] int pending() const override {
        const std::scoped_lock lock(mutex_);
        return static_cast<int>(transfers_.size());
    }

    // Handlers of cancelled transfers are never called. One that is running now has already left
    // the list and is not affected.
    void cancelAll() override {
        const std::scoped_lock lock(mutex_);
        transfers_.clear();
    }

private:
    void advance() {
        const std::scoped_lock lock(mutex_);
        if (transfers_.empty())
            return;
        if (!multi_)
            multi_.reset(curl_multi_init());
        for (Transfer& transfer : transfers_) {
            if (!transfer.handle) {
                prepare(transfer);
                curl_multi_add_handle(multi_.get(), transfer.handle.get());
            }
        }
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
    }

    std::optional<Transfer> takeFinished() {
        const std::scoped_lock lock(mutex_);
        int queued = 0;
        const CURLMsg* message = transfers_.empty() || !multi_ ? nullptr : curl_multi_info_read(multi_.get(), &queued);
        if (!message)
            return std::nullopt;
        // Finds a match because a handle enters the multi handle only from this list, and leaves
        // both together.
        const auto found = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& transfer) {
            return transfer.handle.get() == message->easy_handle;
        });
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        found->response.tag = found->request.tag;
        // Tells only whether the exchange went through: a 404 counts as transferred, while a lost
        // connection does not, and has status 0 if no answer came.
        found->response.transferred = message->data.result == CURLE_OK;
        found->response.status = static_cast<int>(status);
        // Only after the last use of `message`, which dies with the handle, and before the move,
        // as the handle still points at the response's body.
        found->handle.reset();
        Transfer finished = std::move(*found);
        transfers_.erase(found);
        return finished;
    }

    mutable std::mutex mutex_;
    // Declared before the transfers and so destroyed after them: their handles are cleaned up
    // while it still exists.
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::list<Transfer> transfers_;
};

} // namespace
} // namespace eng::backend

std::unique_ptr<eng::HttpClient> eng::makeHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<backend::CurlClient>();
}
