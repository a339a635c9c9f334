/*
 * Serves a few pages from a local HTTP server in its own thread and checks what the engine's
 * client tells its handlers about them. After get, finish polls the client until nothing is
 * pending, and the tests read what the handlers stored once that is done.
 */
#include "engine/backend/Desktop.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace test {
namespace {

using namespace std::chrono_literals;

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        site.Get("/big", [this](const auto&, httplib::Response& response) { response.set_content(big, "text/plain"); });
        site.Get("/escape",
                 [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        site.Get("/cut", [](const auto&, httplib::Response& response) {
            // Announces 100 bytes, writes 4 and gives up, so the body ends before its announced
            // length.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Binding first yields the port the system chose, so base is complete before the thread
        // starts to listen.
        base = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { site.listen_after_bind(); });
        while (!site.is_running())
            std::this_thread::sleep_for(1ms);
    }

    ~HttpClient() override {
        // The order matters: the client goes while the server still runs, and join can return only
        // after stop has ended the listening.
        client.reset();
        site.stop();
        serving.join();
    }

    void finish() const {
        for (; client->pending() > 0; client->poll())
            std::this_thread::sleep_for(1ms);
    }

    eng::HttpResponse fetch(const std::string& url) const {
        eng::HttpResponse result;
        client->get({.url = url, .tag = "tag"}, [&](const eng::HttpResponse& response) { result = response; });
        finish();
        return result;
    }

    // Zero bytes with text behind them show whether a body is cut at its first zero or at some
    // size.
    std::string big = std::string(300'000, '\0') + "end";
    httplib::Server site;
    std::thread serving;
    std::string base;
    std::unique_ptr<eng::HttpClient> client = eng::makeHttpClient();
};

TEST_F(HttpClient, TellsWholeAnswersFromFailedTransfers) {
    const eng::HttpResponse whole = fetch(base + "/big");
    EXPECT_TRUE(whole.transferred && whole.body == big);
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.tag, "tag");

    const eng::HttpResponse missing = fetch(base + "/missing");
    EXPECT_TRUE(missing.transferred);
    EXPECT_EQ(missing.status, 404);

    for (const std::string& url : {base + "/cut", base + "/escape", std::string("file:///etc/passwd"), std::string()})
        EXPECT_FALSE(fetch(url).transferred) << url;
}

TEST_F(HttpClient, LetsAHandlerCancelTheRestAndAskAgain) {
    int first = 0;
    int second = 0;
    for (int i = 0; i < 3; ++i) {
        client->get({.url = base + "/missing"}, [&](const eng::HttpResponse&) {
            // The first answer to arrive cancels the other two requests, while the one made after
            // the cancelling must still be answered.
            ++first;
            client->cancelAll();
            client->get({.url = base + "/missing"}, [&](const eng::HttpResponse&) { ++second; });
        });
    }
    finish();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace test
