/*
 * Reads a task table into a map by id, using one column layout for whichever table name the caller
 * passes.
 */
#include "rules/Tasks.h"

#include "config/TableLayout.h"

std::map<int, TaskRow> loadTasks(const PackReader& read, const char* table) {
    using Row = TaskRow;
    // Pairs each column name with the field that receives it, so a renamed column must be changed
    // here too. The field for "friend" needs another name because that word is a C++ keyword.
    const TableLayout<Row> layout{table,
                                  {
                                      {"id", &Row::id},
                                      {"type", &Row::type},
                                      {"data", &Row::data},
                                      {"des", &Row::des},
                                      {"gold", &Row::gold},
                                      {"dia", &Row::dia},
                                      {"friend", &Row::friendPoints},
                                      {"pet", &Row::pet},
                                      {"petnum", &Row::petnum},
                                      {"material", &Row::material},
                                      {"materialnum", &Row::materialnum},
                                      {"power", &Row::power},
                                      {"ticket", &Row::ticket},
                                      {"ticketnum", &Row::ticketnum},
                                  }};
    std::map<int, Row> rows;
    // emplace leaves an existing key untouched, which is why the first row wins; assigning through
    // operator[] would let the last one win.
    for (const Row& row : layout.load(read))
        rows.emplace(row.id, row);
    return rows;
}
