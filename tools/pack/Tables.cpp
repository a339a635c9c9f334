/*
 * Turns the table and text files of the sources into encoded JSON files of the plan. Text files
 * are read first, then the tables, whose inline wordings are lifted out and replaced by titles;
 * only then are the collected wordings written as language tables and a list of languages. The
 * steps share the maps of titles and labels and the set of languages, so gathering must end before
 * the first text table is written.
 */
#include "tools/pack/Schema.h"
#include "tools/pack/Stages.h"

namespace pack {
namespace {

using namespace schema;

constexpr auto kEnglish = "English";

const Fields kTextGroups = {{"chinese", object()}, {"panel", object()}, {"labels", object()}, {"titles", object()}};

// Turns an array into an object keyed from "1" in row order, so three rows become "1", "2" and
// "3"; the size before each insertion gives the next number. An empty array becomes an empty
// object.
Json::Value numbered(const Json::Value& rows) {
    Json::Value table(Json::objectValue);
    for (const Json::Value& row : rows) {
        const std::string number = std::to_string(table.size() + 1);
        table[number] = row;
    }
    return table;
}

/// Gathers the texts of tables and text files into the four tables that the game looks them up in.
class TablePlanner {
public:
    TablePlanner(const Sources& sources, const kx::AES& cipher, Plan& plan)
        : sources_(sources), cipher_(cipher), plan_(plan) {}

    void run() {
        plan_.forEach(sources_.list("texts/", ".json"), [&](const std::string& source) { readTexts(source); });
        plan_.forEach(sources_.list("tables/", ".json"), [&](const std::string& source) {
            const std::string name = stem(source, "tables/", ".json");
            Json::Value table = sources_.json(source);
            if (table.isArray())
                table = numbered(table);
            // The rows are numbered before this, so titles count them from 1. Arrays deeper in the
            // table keep their indices, which start at 0.
            replaceTexts(table, name, source);
            addTable(name, source, table);
        });
        plan_.forEach({"texts/"}, [&](const std::string& source) { addTextTables(source); });
    }

private:
    struct Text {
        std::string source;
        Json::Value byLanguage;
    };
    using Texts = std::map<std::string, Text>;

    // A wording that is not an object counts as the English one. English is required because
    // inEveryLanguage falls back on it, and each language met here becomes a member of every text
    // written later.
    void define(Texts& texts, const std::string& key, const Json::Value& wording, const std::string& source) {
        Json::Value byLanguage = wording.isObject() ? wording : Json::objectValue;
        if (!wording.isObject())
            byLanguage[kEnglish] = wording;
        require(byLanguage.isMember(kEnglish), "\"{}\" has no {}", key, kEnglish);
        for (const std::string& language : byLanguage.getMemberNames()) {
            check(key, byLanguage[language], text());
            languages_.insert(language);
        }
        // try_emplace leaves an existing entry alone, so on a duplicate `place` points to the
        // first definition and the message can name its source.
        const auto [place, added] = texts.try_emplace(key, Text{source, byLanguage});
        require(added, "\"{}\" is already defined in {}", key, place->second.source);
    }

    void readTexts(const std::string& source) {
        const Json::Value file = sources_.json(source);
        check(file, kTextGroups);
        for (const std::string& key : file["labels"].getMemberNames())
            define(labels_, key, file["labels"][key], source);
        for (const std::string& key : file["titles"].getMemberNames())
            define(titles_, key, file["titles"][key], source);
        for (const std::string group : {"chinese", "panel"}) {
            for (const std::string& key : file[group].getMemberNames()) {
                // Both groups share titles_ with the tables, and the prefix keeps them apart: key
                // "ok" of "panel" gets the title "panel.ok".
                const std::string title = fmt::format("{}.{}", group, key);
                define(titles_, title, file[group][key], source);
                titlesByKey_[group][key] = title;
            }
        }
    }

    /// A made-up title is the way to its place in the table, such as "tb_stuff.3.name".
    void replaceTexts(Json::Value& value, const std::string& way, const std::string& source) {
        // Only an object whose sole member is "text" is a wording; with a second member it is
        // walked like other objects and stays in the table.
        if (value.isObject() && value.size() == 1 && value.isMember("text")) {
            define(titles_, way, value["text"], source);
            value = way;
            return;
        }
        for (auto element = value.begin(); element != value.end(); ++element)
            if (element->isObject() || element->isArray())
                replaceTexts(*element, way + "." + element.key().asString(), source);
    }

    [[nodiscard]] Json::Value inEveryLanguage(const Text& entry) const {
        Json::Value all;
        for (const std::string& language : languages_)
            all[language] = entry.byLanguage.get(language, entry.byLanguage[kEnglish]);
        return all;
    }

    void addTextTables(const std::string& source) {
        Json::Value rows(Json::arrayValue);
        // The map is sorted by title, so row numbers follow that order and a new title shifts the
        // numbers after it.
        for (const auto& [title, entry] : titles_)
            rows.append(inEveryLanguage(entry))["title"] = title;
        addTable("language", source, numbered(rows));

        Json::Value labels(Json::objectValue);
        for (const auto& [member, entry] : labels_)
            labels[member] = inEveryLanguage(entry);
        addTable("ccbLanguage", source, labels);

        const auto addKeyTable = [&](const char* name, const char* holder, const char* group) {
            Json::Value table;
            // With no key in the group the table holds an empty object, not null.
            table[holder] = titlesByKey_.get(group, Json::objectValue);
            addTable(name, source, table);
        };
        addKeyTable("chinese", "chinese", "chinese");
        addKeyTable("panel_dec", "dec", "panel");
        plan_.addBytes("languages.txt", source, fmt::format("{}\n", fmt::join(languages_, "\n")));
    }

    void addTable(const std::string& name, const std::string& source, const Json::Value& table) {
        plan_.addBytes("json/" + name + ".json", source, cipher_.DataEncode(compactJson(table)));
    }

    const Sources& sources_;
    const kx::AES& cipher_;
    Plan& plan_;
    std::set<std::string> languages_ = {kEnglish};
    Texts titles_;
    Texts labels_;
    Json::Value titlesByKey_;
};

} // namespace

void planTablesAndTexts(const Sources& sources, const Keys& keys, Plan& plan) {
    TablePlanner(sources, keys.table, plan).run();
}

} // namespace pack
