/*
 * Turns the credentials of a request into an account, found by a digest of type and user name and
 * opened by the password. findOrOpenAccount adds accounts for nameless devices and new platform
 * ids, and leaves all others to findAccount.
 */
#include "server/game/Accounts.h"

#include "server/game/Replies.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr const char* kLoginRefused = "server_loginRefused";
constexpr std::size_t kUserNameBytes = 8;
constexpr std::size_t kPasswordBytes = 16;

/// A platform id is its own password, so not even user names are stored as they are.
std::string loginDigest(const Credentials& credentials) {
    // The type is part of the key, so the same name as device ("1 bob") and as platform id ("2
    // bob") means two accounts.
    return digestOf(std::to_string(credentials.type) + ' ' + credentials.userName);
}

} // namespace

Credentials Credentials::of(const JsonView& request) {
    return {request["type"].asInt() == Platform ? Platform : Device, request["username"].asString(),
            request["password"].asString()};
}

Account findAccount(Store& store, const Credentials& credentials) {
    const auto account = store.findAccount(loginDigest(credentials));
    // An unknown name and a wrong password get the same refusal.
    require(account && passwordMatches(credentials.password, account->passwordHash), kLoginRefused);
    return *account;
}

Account findOrOpenAccount(Store& store, Credentials& credentials, int passwordRounds) {
    if (credentials.type == Credentials::Device && credentials.userName.empty()) {
        // Written into the caller's object, as the store receives only the digest and the hash.
        credentials.userName = "guest-" + randomToken(kUserNameBytes);
        credentials.password = randomToken(kPasswordBytes);
    } else if (credentials.type == Credentials::Device || store.findAccount(loginDigest(credentials))) {
        return findAccount(store, credentials);
    }
    require(!credentials.userName.empty() && !credentials.password.empty(), kLoginRefused);
    return store.addAccount(loginDigest(credentials), hashPassword(credentials.password, passwordRounds));
}

} // namespace server
