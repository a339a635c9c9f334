#pragma once

#include <functional>
#include <string>

namespace eng {

struct HttpRequest {
    std::string url;
    /// Comes back with the response.
    std::string tag;
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 30;
};

struct HttpResponse {
    std::string tag;
    /// Whether the whole answer arrived, whatever its status.
    bool transferred = false;
    int status = 0;
    std::string body;
};

/// Fetches http and https addresses without blocking.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Any thread may ask; `done` runs on the main thread, inside poll().
    virtual void get(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
    /// Hands over the finished responses. The engine calls this every tick.
    virtual void poll() = 0;
    /// How many requests have not been handed over yet.
    [[nodiscard]] virtual int pending() const = 0;
    /// Drops every request without an answer. The engine calls this when it ends.
    virtual void cancelAll() = 0;
};

HttpClient& http();

} // namespace eng
