/*
 * Answers requests from memory: get() settles the response at once but queues its callback, and
 * poll() delivers the queue, so no caller is answered inside get().
 */
#include "tests/support/FakeSite.h"

#include "base/MD5.h"

#include <utility>

namespace test {

void FakeSite::offer(const std::string& name, const std::string& bytes) {
    bodies[name] = bytes;
    manifest.files[name] = MD5::GetInstance()->DataEncode(bytes);
}

void FakeSite::get(eng::HttpRequest request, std::function<void(const eng::HttpResponse&)> done) {
    fetched.push_back(request.url);
    eng::HttpResponse response{.tag = request.tag, .transferred = true, .status = 200};
    // A planned failure goes before any body and uses up one of the count.
    if (int& left = failures[request.tag]; left > 0) {
        --left;
        response.transferred = false;
    } else if (bodies.contains(request.tag)) {
        response.body = bodies[request.tag];
    } else if (request.tag == kManifestName) {
        response.body = writePropertyList(manifest.toPropertyList());
    } else {
        response.status = 404;
    }
    answers_.emplace_back([done = std::move(done), response] { done(response); });
}

void FakeSite::poll() {
    // Empties the queue first, so a request made by a callback waits for the next poll().
    for (const auto& answer : std::exchange(answers_, {}))
        answer();
}

} // namespace test
