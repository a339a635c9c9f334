#include "tools/pack/Stages.h"

namespace pack {
namespace {

/// The rows of a table source, in order, whether it is written as an array or as the game reads it.
std::vector<Json::Value> rowsOf(const Json::Value& table) {
    std::vector<Json::Value> rows;
    for (const Json::Value& row : table)
        if (row.isObject())
            rows.push_back(row);
    return rows;
}

/// Checks that each row of a table has the pictures that the game shows for it, and names every row that lacks one.
class Catalogue {
public:
    Catalogue(const Sources& sources, Plan& plan) : sources_(sources), plan_(plan) {}

    void run() {
        check("monster", [&](const Json::Value& row) { ball(row["icon"].asString()); });
        check("tb_pet_template", [&](const Json::Value& row) {
            archive("monster", fmt::format("m_{:04}", row["id"].asInt()));
            const int icon = row["icon"].asInt();
            for (const auto& [folder, prefix] : {std::pair("icon", "c"), {"bicon", "bi"}, {"ball", "i"}})
                archive(folder, fmt::format("{}_{:04}", prefix, icon));
        });
        check("tb_stuff", [&](const Json::Value& row) {
            const int id = row["item_id"].asInt();
            // Cells name a material's picture by its number in three digits, the victory screen without.
            for (const std::string& name :
                 {fmt::format("sucai_{:03}", id), fmt::format("sucai_{}", id), row["icon"].asString()})
                picture("ccbResources/out_ui/" + name + ".png");
        });
        check("tb_props",
              [&](const Json::Value& row) { file(fmt::format("ccb/prop/ver01/{}.ccbi", row["ccbiPath"].asString())); });
        check("tb_obstacle", [&](const Json::Value& row) {
            picture(fmt::format("ccbResources/obstacle/{}.png", row["icon"].asString()));
        });
        check("tb_zhangjie", [&](const Json::Value& row) {
            for (const char* part : {"land", "sky"})
                picture(fmt::format("maps/{}_{}.png", part, row["id"].asInt()));
        });
        checkStages();
    }

private:
    using RowCheck = std::function<void(const Json::Value&)>;

    /// Runs the check on every row of the table, when the pack has one.
    void check(const std::string& table, const RowCheck& rowCheck) {
        const std::string source = "tables/" + table + ".json";
        if (!sources_.has(source))
            return;
        plan_.forEach({source}, [&](const std::string&) {
            std::vector<std::string> faults;
            for (const Json::Value& row : rowsOf(sources_.json(source))) {
                lacking_.clear();
                rowCheck(row);
                if (!lacking_.empty())
                    faults.push_back(fmt::format("{} lacks {}", nameOf(row), fmt::join(lacking_, ", ")));
            }
            require(faults.empty(), "{}", fmt::join(faults, "; "));
        });
    }

    /// A stage's picture in the stage lists is its boss: the monster whose fall wins the first wave that has one.
    void checkStages() {
        if (!sources_.has("tables/tb_mconfig.json") || !sources_.has("tables/monster.json"))
            return;
        std::map<std::string, int> bossOfWave;
        for (const Json::Value& wave : rowsOf(sources_.json("tables/tb_mconfig.json")))
            bossOfWave[wave["id"].asString()] = wave["vic_conditions"].asInt();
        std::set<int> monsters;
        for (const Json::Value& monster : rowsOf(sources_.json("tables/monster.json")))
            monsters.insert(monster["id"].asInt());
        check("tb_zhanyi", [&](const Json::Value& stage) {
            int boss = 0;
            for (int wave = 0; wave < 5 && boss == 0; ++wave)
                if (const auto found = bossOfWave.find(stage.get(fmt::format("mconfig_{}", wave), 0).asString());
                    found != bossOfWave.end())
                    boss = found->second;
            if (boss == 0)
                lacking_.push_back("a boss, whose picture stands for it");
            else if (!monsters.contains(boss))
                lacking_.push_back(fmt::format("its boss {}", boss));
        });
    }

    static std::string nameOf(const Json::Value& row) {
        for (const char* key : {"id", "item_id"})
            if (row.isMember(key))
                return fmt::format("{} {}", key, row[key].asString());
        return "a row";
    }

    void ball(const std::string& name) { archive("ball", name); }
    void archive(const std::string& folder, const std::string& name) {
        if (!plan_.hasFrame(fmt::format("ccbResources/{}/{}.plist", folder, name), name + ".png"))
            lacking_.push_back(fmt::format("ccbResources/{}/{}", folder, name));
    }
    void picture(const std::string& name) {
        if (!plan_.has(name) && !plan_.hasFrameInAnySheet(name))
            lacking_.push_back(name);
    }
    void file(const std::string& name) {
        if (!plan_.has(name))
            lacking_.push_back(name);
    }

    const Sources& sources_;
    Plan& plan_;
    std::vector<std::string> lacking_;
};

} // namespace

void checkCatalogue(const Sources& sources, Plan& plan) {
    Catalogue(sources, plan).run();
}

} // namespace pack
