#pragma once

#include "base/Json.h"
#include "server/store/Store.h"

namespace server {

struct Credentials {
    enum Type { Device = 1, Platform = 2 };

    static Credentials of(const JsonView& request);

    Type type = Device;
    std::string userName, password;
};

/// The account that the credentials open; the request is refused if there is none.
Account findAccount(Store& store, const Credentials& credentials);

/// The same, but a device without a user name is given an account and its credentials, and a platform id gets its
/// account when it is first seen.
Account findOrOpenAccount(Store& store, Credentials& credentials, int passwordRounds);

} // namespace server
