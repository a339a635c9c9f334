#include "engine/backend/Desktop.h"
#include "engine/backend/Owned.h"
#include "engine/storage/Files.h"

#include <libsecret/secret.h>

#include <future>
#include <thread>

namespace eng::backend {
namespace {

using namespace std::chrono_literals;

/// How long a keyring has to show that it is there.
constexpr auto kGreetingTime = 2s;
/// How long a request may take after that: the keyring may be asking its owner to unlock it.
constexpr auto kRequestTime = 60s;

const SecretSchema kSchema{
    .name = "carom.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// The result of a blocking call, or nothing when it takes too long. The call may outlive this, so it must own what
/// it uses.
template <class Call>
auto within(std::chrono::seconds limit, Call call) -> std::optional<decltype(call(nullptr))> {
    const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
    std::packaged_task task([cancel, call] { return call(cancel.get()); });
    auto result = task.get_future();
    std::thread worker(std::move(task));
    if (result.wait_for(limit) == std::future_status::ready) {
        worker.join();
        return result.get();
    }
    g_cancellable_cancel(cancel.get());
    worker.detach();
    return std::nullopt;
}

bool greetKeyring(GCancellable* cancel) {
    return Owned<SecretService, g_object_unref>(
               secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancel, nullptr)) != nullptr;
}

class KeyringCredentials : public Credentials {
public:
    explicit KeyringCredentials(const std::filesystem::path& folder)
        : folder_(std::filesystem::weakly_canonical(std::filesystem::absolute(folder))) {}

    std::string read(const std::string& name) override {
        if (!isContainedName(name))
            return {};
        // A file is only there when the keyring missed the latest write.
        if (std::optional<std::string> secret = readFile(folder_ / name))
            return *secret;
        return ask([folder = folder_, name](GCancellable* cancel) {
            const Owned<gchar, secret_password_free> secret(secret_password_lookup_sync(
                &kSchema, cancel, nullptr, "folder", folder.c_str(), "name", name.c_str(), nullptr));
            return std::string(secret ? secret.get() : "");
        });
    }

    bool write(const std::string& name, const std::string& secret) override {
        if (!isContainedName(name))
            return false;
        const bool stored = ask([folder = folder_, name, secret](GCancellable* cancel) -> bool {
            if (secret.empty())
                return secret_password_clear_sync(&kSchema, cancel, nullptr, "folder", folder.c_str(), "name",
                                                  name.c_str(), nullptr);
            return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Carom: " + name).c_str(),
                                              secret.c_str(), cancel, nullptr, "folder", folder.c_str(), "name",
                                              name.c_str(), nullptr);
        });
        if (!stored)
            return writeFileAtomically(folder_ / name, secret);
        std::error_code error;
        std::filesystem::remove(folder_ / name, error);
        return !error;
    }

private:
    /// What the keyring says, or an empty value. One that has kept silent is not asked again.
    template <class Call>
    auto ask(Call call) -> decltype(call(nullptr)) {
        if (!keyringAnswers_)
            keyringAnswers_ = within(kGreetingTime, greetKeyring).value_or(false);
        if (!*keyringAnswers_)
            return {};
        const auto answer = within(kRequestTime, std::move(call));
        keyringAnswers_ = answer.has_value();
        return answer.value_or(decltype(call(nullptr)){});
    }

    std::filesystem::path folder_;
    std::optional<bool> keyringAnswers_;
};

} // namespace
} // namespace eng::backend

std::unique_ptr<eng::Credentials> eng::makeCredentials(const std::filesystem::path& folder) {
    return std::make_unique<backend::KeyringCredentials>(folder);
}
