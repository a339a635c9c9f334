#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// One SQLite database. Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<int, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file);

    /// Runs one statement, with a parameter for each '?', and returns its rows as texts.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;

private:
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace server
