/*
 * Turns packaged table files into parsed rows: a PackReader supplies the deciphered text,
 * readTable() parses it and numberedRows() picks out the rows.
 */
#include "config/PackReader.h"

#include "base/FileIo.h"

std::string decipherTable(const kx::AES& cipher, std::string_view bytes) {
    const std::string text = cipher.DataDecode(bytes);
    // With no zero byte, find() gives npos and the whole text stays.
    return text.substr(0, text.find('\0'));
}

PackReader packFolderReader(const std::filesystem::path& pack, const std::string& cipherKey) {
    return [folder = pack / "Default", cipher = kx::AES(cipherKey)](const std::string& path) {
        return decipherTable(cipher, readWholeFile(folder / path).value_or(""));
    };
}

JsonView readTable(const PackReader& read, std::string_view name) {
    return parseJson(read("json/" + std::string(name) + ".json"));
}

std::vector<JsonView> numberedRows(const JsonView& table) {
    std::vector<JsonView> rows;
    for (int number = 1; number <= table.size(); ++number) {
        // Members "1", "2" and "note" make N 3; "3" is no object, so two rows come back.
        if (JsonView row = table[std::to_string(number)]; row.isObject())
            rows.push_back(std::move(row));
    }
    return rows;
}
