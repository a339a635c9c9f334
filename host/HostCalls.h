#pragma once

#include <functional>
#include <string>

class JsonView;

namespace host {

/// The desktop's answers to the library's numbered calls. There is no store and there are no game services here.
class HostCalls {
public:
    struct Services {
        /// Takes an answer to the library.
        std::function<void(int callType, const std::string& text)> answer;
        /// Has the local server hand a product over. Empty against any other server, where every purchase fails.
        std::function<bool(int characterId, int productId)> credit;
        /// Shows an address that is known to be http or https.
        std::function<void(const std::string& url)> openLink;
    };

    explicit HostCalls(Services services) : services_(std::move(services)) {}

    /// Main thread only, while an engine lives.
    void handle(const std::string& text) const;

private:
    void logIn() const;
    void purchase(const JsonView& call) const;
    void openLink(const std::string& url) const;

    Services services_;
};

/// Starts the desktop's browser on the address, without a shell and without waiting for it.
void openInBrowser(const std::string& url);

} // namespace host
