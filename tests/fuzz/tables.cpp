/*
 * Loads the game's tables and texts from fuzzed input and calls their lookups, which must survive
 * whatever rows result.
 */
#include "config/Tables.h"
#include "config/Texts.h"
#include "tests/fuzz/Pieces.h"

namespace {

void readAsEveryTable(const std::string& text) {
    // Answers every file name with the same text, so each table is built from this input.
    const PackReader read = [&](const std::string&) { return text; };
    const Tables tables(read);
    // Looking a listed row up by its id must lead back to that very row, even if ids repeat.
    for (const auto* pet : tables.getAllTemplatePet())
        fuzz::expect(tables.getConfigOftb_pet_template(pet->id) == pet);
    tables.getZhanYi(0, 0);
    tables.getConfigOfMonster(0);
    tables.getConfigOftb_pet_experience(0, 1);
    tables.getConfigOfRandName(7);
    tables.getBulletinContents();
    tables.configValue("id");

    const Texts texts(read, "English");
    texts.getRewardDec(parseJson(text));
    texts.labelText("1");
}

} // namespace

/// The input serves as a table, as a column's value and as a format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    readAsEveryTable(text);
    readAsEveryTable(R"({"1": {"id": )" + text + R"(}, "2": {}})");
    fuzz::expect(formatText(text, -7, "text", 2.5, 1e300).size() <= kMaxFormattedBytes);
    return 0;
}
