/*
 * Splits an account over two stores: type and user name in the preferences, the password in the
 * credential store. A password that cannot be written is logged, and the other two values are
 * saved all the same.
 */
#include "SavedAccount.h"

#include "engine/core/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr const char* kTypeKey = "accountType";
constexpr const char* kUserNameKey = "username";
constexpr const char* kPasswordName = "psw";

} // namespace

SavedAccount SavedAccount::load() {
    const eng::Preferences& store = eng::preferences();
    return {store.getInt(kTypeKey), store.getString(kUserNameKey), eng::credentials().read(kPasswordName)};
}

void SavedAccount::save() const {
    if (!eng::credentials().write(kPasswordName, password))
        eng::log("The account's password could not be stored");
    eng::Preferences& store = eng::preferences();
    store.setInt(kTypeKey, type);
    store.setString(kUserNameKey, userName);
    store.flush();
}
