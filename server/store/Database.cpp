/*
 * Wraps one SQLite connection. Each call of run prepares a statement, binds its parameters, steps
 * it to the end and finalises it, so no statement stays open between calls. Results come back as
 * texts, and a failing step becomes an exception that carries the connection's latest message.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

sqlite3* openDatabase(const std::string& file) {
    sqlite3* handle = nullptr;
    if (const int status = sqlite3_open(file.c_str(), &handle); status != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it must be closed here.
        sqlite3_close(handle);
        throw std::runtime_error(file + ": " + sqlite3_errstr(status));
    }
    return handle;
}

int bind(sqlite3_stmt* statement, int index, int number) {
    return sqlite3_bind_int(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC keeps the pointer without copying, so the text must outlive the statement,
    // which run finalises before returning.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

Database::Database(const std::string& file) : handle_(openDatabase(file), sqlite3_close) {}

void Database::check(bool succeeded) const {
    if (!succeeded)
        throw std::runtime_error(std::string("the accounts database: ") + sqlite3_errmsg(handle_.get()));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    // Owned before anything is bound, so a failing check still finalises the statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Parameter& parameter : parameters)
        check(std::visit([&](auto value) { return bind(statement, ++index, value); }, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // A NULL column yields a null pointer and is returned as an empty text.
            row.emplace_back(text ? text : "");
        }
    }
    check(status == SQLITE_DONE);
    return rows;
}

void Database::rollBack() noexcept {
    // SQLite may already have rolled back by itself after some errors; autocommit is then on again
    // and there is nothing to undo.
    if (sqlite3_get_autocommit(handle_.get()) == 0)
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace server
