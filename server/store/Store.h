#pragma once

#include "server/store/Database.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace server {

struct Account {
    int id = 0;
    std::string passwordHash;
    int characterId = 0; ///< 0 until the character has been created
};

/// What the server keeps: accounts, characters as JSON texts, and one text that all characters share.
class Store {
public:
    /// Opens or creates the database in a folder; with an empty path it lives in memory. Unless it is `durable`, a
    /// commit survives the end of the process but not a power cut.
    Store(const std::filesystem::path& folder, bool durable);

    /// Everything that `changes` writes is committed together, or not at all if it throws.
    void inTransaction(const std::function<void()>& changes);

    std::optional<Account> findAccount(std::string_view loginDigest);
    Account addAccount(std::string_view loginDigest, std::string_view passwordHash);
    void setCharacterOf(int accountId, int characterId);

    std::optional<std::string> loadCharacter(int id);
    void saveCharacter(int id, std::string_view name, std::string_view record);
    /// The character of that name, whatever the case of its Latin letters; 0 when there is none.
    int findCharacter(std::string_view name);
    std::vector<int> characterIds();

    std::string loadShared();
    void saveShared(std::string_view record);

private:
    Database database_;
};

} // namespace server
