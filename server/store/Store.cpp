/*
 * Keeps accounts, characters and one shared text in three SQLite tables. The constructor sets the
 * connection up and creates missing tables, after which each method is one or two statements. A
 * method called by itself commits at once; calls made inside inTransaction are committed together.
 */
#include "server/store/Store.h"

namespace server {
namespace {

std::string databaseFile(const std::filesystem::path& folder) {
    if (folder.empty())
        return ":memory:";
    // True only if the folder was created just now, so the permissions of an existing one are left
    // alone.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return std::filesystem::absolute(folder / "accounts.sqlite");
}

} // namespace

Store::Store(const std::filesystem::path& folder, bool durable) : database_(databaseFile(folder)) {
    // Both settings come before the transaction, because SQLite does not let them change inside
    // one.
    database_.run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    database_.run("PRAGMA journal_mode = WAL");
    inTransaction([&] {
        database_.run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE,"
                      " password TEXT NOT NULL, character INTEGER NOT NULL DEFAULT 0)");
        database_.run("CREATE TABLE IF NOT EXISTS characters (id INTEGER PRIMARY KEY,"
                      " name TEXT NOT NULL UNIQUE COLLATE NOCASE, record TEXT NOT NULL)");
        database_.run("CREATE TABLE IF NOT EXISTS shared (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
    });
}

void Store::inTransaction(const std::function<void()>& changes) {
    // IMMEDIATE takes the write lock at once, so a competing writer is met before any change is
    // made. SQLite refuses a BEGIN inside a transaction, so calls of this method cannot be nested.
    database_.run("BEGIN IMMEDIATE");
    try {
        changes();
        database_.run("COMMIT");
    } catch (...) {
        // Also reached when COMMIT itself fails, which can leave the transaction open.
        database_.rollBack();
        throw;
    }
}

std::optional<Account> Store::findAccount(std::string_view loginDigest) {
    const auto rows = database_.run("SELECT id, password, character FROM accounts WHERE login = ?", {loginDigest});
    if (rows.empty())
        return std::nullopt;
    return Account{std::stoi(rows[0][0]), rows[0][1], std::stoi(rows[0][2])};
}

Account Store::addAccount(std::string_view loginDigest, std::string_view passwordHash) {
    // A login that is already there breaks the UNIQUE rule and throws.
    database_.run("INSERT INTO accounts (login, password) VALUES (?, ?)", {loginDigest, passwordHash});
    // Read back to learn the id that SQLite chose and the default character, 0.
    return findAccount(loginDigest).value();
}

void Store::setCharacterOf(int accountId, int characterId) {
    database_.run("UPDATE accounts SET character = ? WHERE id = ?", {characterId, accountId});
}

std::optional<std::string> Store::loadCharacter(int id) {
    const auto rows = database_.run("SELECT record FROM characters WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void Store::saveCharacter(int id, std::string_view name, std::string_view record) {
    // Only a clash of ids becomes an update. With "Ann" stored under 4, saving "ann" under 5
    // breaks the rule on names and throws.
    database_.run("INSERT INTO characters VALUES (?, ?, ?)"
                  " ON CONFLICT (id) DO UPDATE SET name = excluded.name, record = excluded.record",
                  {id, name, record});
}

int Store::findCharacter(std::string_view name) {
    // The column's NOCASE collation applies to this comparison too, as it does to the UNIQUE rule,
    // so at most one row matches.
    const auto rows = database_.run("SELECT id FROM characters WHERE name = ?", {name});
    return rows.empty() ? 0 : std::stoi(rows[0][0]);
}

std::vector<int> Store::characterIds() {
    std::vector<int> ids;
    for (const Database::Row& row : database_.run("SELECT id FROM characters ORDER BY id"))
        ids.push_back(std::stoi(row[0]));
    return ids;
}

std::string Store::loadShared() {
    const auto rows = database_.run("SELECT record FROM shared");
    return rows.empty() ? std::string() : rows[0][0];
}

void Store::saveShared(std::string_view record) {
    // The id is always 1, so the table never holds more than one row and loadShared needs no
    // condition.
    database_.run("REPLACE INTO shared VALUES (1, ?)", {record});
}

} // namespace server
