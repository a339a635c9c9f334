#pragma once

#include <string>

/// The account that is stored on the device. Its password is in the protected credential store.
struct SavedAccount {
    int type = 0; ///< a LoginType; 0 when no account is stored
    std::string userName;
    std::string password;

    static SavedAccount load();
    /// Saving an empty account forgets the stored one.
    void save() const;
};
