#pragma once

#include "base/Format.h"
#include "config/PackReader.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

/// Ties a column of a table to a field of its record.
template <class Record>
class Column {
public:
    template <class Field>
    Column(const char* name, Field Record::*field)
        : read_([name, field](const JsonView& row, Record& record) { assign(record.*field, row[name]); }) {}

    /// Numbered columns: `pattern` holds "%d", and the first of them has the number `first`.
    template <class Field, std::size_t Count>
    Column(const char* pattern, std::array<Field, Count> Record::*fields, std::size_t first = 1) {
        std::array<std::string, Count> names;
        for (std::size_t i = 0; i < Count; ++i)
            names[i] = formatText(pattern, first + i);
        read_ = [names, fields](const JsonView& row, Record& record) {
            for (std::size_t i = 0; i < Count; ++i)
                assign((record.*fields)[i], row[names[i]]);
        };
    }

    void read(const JsonView& row, Record& record) const { read_(row, record); }

private:
    static void assign(int& field, const JsonView& value) { field = value.asInt(); }
    static void assign(std::string& field, const JsonView& value) { field = value.asString(); }

    std::function<void(const JsonView&, Record&)> read_;
};

/// Describes a table: its name and its columns.
template <class Record>
struct TableLayout {
    const char* name;
    std::vector<Column<Record>> columns;
    bool freeRowNames = false; ///< every member is a row, not only "1" to "N"

    /// The table's records in row order; none when it is missing or does not parse.
    [[nodiscard]] std::vector<Record> load(const PackReader& read) const {
        const JsonView table = readTable(read, name);
        std::vector<JsonView> rows;
        if (freeRowNames) {
            for (const std::string& member : table.memberNames())
                rows.push_back(table[member]);
        } else {
            rows = numberedRows(table);
        }

        std::vector<Record> records(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const Column<Record>& column : columns)
                column.read(rows[i], records[i]);
        }
        return records;
    }
};

/// The layout of the table whose rows are of this type, for each record of config/Records.h.
template <class Record>
TableLayout<Record> layoutOf();
