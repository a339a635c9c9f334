/*
 * Tests tables, texts, pet levels, stamina cost and the settings file. The fixture keeps made-up
 * tables in a map, and both Tables and Texts read them through one reader that counts its calls,
 * so a test calls put() first and then looks something up. A change to a table that has been read
 * shows only after reload() or initLanguageDecMap().
 */
#include "base/Settings.h"
#include "config/Tables.h"
#include "config/Texts.h"
#include "rules/PetRules.h"
#include "rules/StageRules.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

namespace {

class Config : public ::testing::Test {
protected:
    void put(const std::string& table, const std::string& text) { files_["json/" + table + ".json"] = text; }

    int reads = 0;
    const PackReader reader = [this](const std::string& path) {
        ++reads;
        // A path that was never put gives an empty text, which stands for a missing table.
        return files_[path];
    };
    Tables tables{reader};
    Texts texts{reader, "English"};

private:
    // Built after the reader, tables and texts, so the reader may not be called before these are
    // all constructed.
    std::map<std::string, std::string> files_;
};

} // namespace

TEST_F(Config, RowsKeepTheirOrderAndALaterOneReplacesItsKey) {
    // Rows are found by counting keys from 1 up to the number of rows. There are four here, so key
    // "5" is never reached. Row 3 takes the place of row 1, which has the same id, and the list
    // keeps two stages.
    put("tb_zhanyi", R"({"1": {"id": 12, "yid": 1, "name": "old"}, "2": {"id": 11, "yid": 1, "need_level": "x"},
        "3": {"id": 12, "yid": 1, "name": "new", "mconfig_0": 5, "mconfig_4": 9, "starCond3_Para2": 7}, "5": {"yid": 2}})");
    const auto& stages = *tables.getConfigOftb_zhanyi(1);
    ASSERT_EQ(stages.size(), 2U);
    EXPECT_EQ(stages[0]->name, "new");
    // mconfig_N fills slot N counted from 0, while the number in starCond3_Para2 counts from 1 and
    // so fills slot 2.
    EXPECT_THAT(stages[0]->mconfig, ElementsAre(5, 0, 0, 0, 9));
    EXPECT_THAT(stages[0]->starCond_Para2, ElementsAre(0, 0, 7));
    EXPECT_EQ(stages[1]->need_level, 0);
    EXPECT_EQ(tables.getZhanYi(1, 13), nullptr);
    EXPECT_EQ(tables.getZhanYi(2, 0)->yid, 0)
        << "row 5 of four is not read, and an unknown chapter gives an empty record";

    put("monster", R"({"slime": {"id": 7, "hp": 1}, "troll": {"id": 7, "hp": 2, "skill2_bouts": 3}})");
    EXPECT_EQ(tables.getConfigOfMonster(7)->hp, 2);
    EXPECT_EQ(tables.getConfigOfMonster(7)->skill_bouts[1], 3);
    put("tb_skill", R"({"1": {"skillId": 1, "level": 2, "sp": 5}, "2": {"skillId": 1, "level": 2, "sp": 6}})");
    // Unlike stages and monsters, skills keep the first row of a repeated key.
    EXPECT_EQ(tables.getConfigOfskill(1, 2)->sp, 5);

    put("tb_vip_package", R"({"1": {"level": 1}, "2": {"level": 2}, "3": {"level": 2}})");
    EXPECT_EQ(tables.getMaxVIPLevel(), 3) << "the levels are counted by their rows";
}

TEST_F(Config, ATableIsReadUntilItHasRowsAndReloadingKeepsOldRecordsAlive) {
    put("level", "{broken");
    EXPECT_EQ(tables.getConfigOfLevel(1), nullptr);
    put("level", R"({"1": {"level": 1, "ExpRequired": 10}})");
    const levelItemData* old = tables.getConfigOfLevel(1);
    EXPECT_EQ(tables.getConfigOfLevel(2), nullptr);
    // One read met the broken text and one the good table; the search for level 2 used the rows
    // already held.
    EXPECT_EQ(reads, 2);

    put("level", R"({"1": {"level": 1, "ExpRequired": 20}})");
    tables.reload();
    EXPECT_EQ(tables.getConfigOfLevel(1)->ExpRequired, 20);
    // The old pointer still leads to its old record after the reload.
    EXPECT_EQ(old->ExpRequired, 10);
}

TEST_F(Config, MissingTablesGiveEmptyAnswers) {
    EXPECT_EQ(tables.configValue("reducePoints"), 0);
    EXPECT_EQ(tables.getConfigOfRandName(3), "");
    EXPECT_EQ(tables.getConfigOftb_pet_experience(1, 1), 0);
    EXPECT_TRUE(tables.getTipsVec().empty());
    EXPECT_EQ(texts.doChinese("btn_ok", 1), "");
}

TEST_F(Config, AKeyLeadsToATitleAndATitleToAText) {
    put("language", R"({"1": {"title": "t1", "English": "%d coins. "}, "2": {"title": "t1", "English": "second"},
                        "3": {"title": "t2", "French": "oui"}})");
    put("chinese", R"({"chinese": {"mail_receive_msg_money": "t1", "mail_receive_msg_stuff": "%d things.",
                                   "mail_receive_msg_gold": "t1", "text_shop_tickets_shui1": "deep", "yes": "t2"}})");
    put("ccbLanguage", R"({"title": {"English": "Bag"}, "foreign": {"French": "Sac"}})");
    std::vector<std::string> missing;
    texts.setMissingKeyHook([&](auto, std::string_view key) { missing.emplace_back(key); });

    // The order is fixed, money before stuff, whatever the order in the JSON, and an amount of 0
    // is left out. "%d things." is no known title, so it serves as the text itself; of the two
    // rows titled t1 the first counts.
    EXPECT_EQ(texts.getRewardDec(parseJson(R"({"stuff": 2, "gold": 0, "money": 500})")), "500 coins. 2 things.");
    EXPECT_EQ(texts.getConfigOfchinese("yes"), "");
    EXPECT_EQ(texts.getTicketsName(8), "deep");
    EXPECT_EQ(texts.getTicketsName(12), "");
    // The hook hears of a key that is absent, but not of "yes", whose title merely has no English
    // text.
    EXPECT_THAT(missing, ElementsAre("text_shop_tickets_jin"));
    EXPECT_EQ(texts.labelText("title"), "Bag");
    EXPECT_EQ(texts.labelText("foreign"), std::nullopt);

    put("chinese", R"({"chinese": {"yes": "updated"}})");
    texts.initLanguageDecMap();
    EXPECT_EQ(texts.getConfigOfchinese("yes"), "updated");
}

TEST_F(Config, APetLeavesALevelOnlyWithMoreThanItNeeds) {
    put("tb_pet_experience", R"({"1": {"level": 1, "ExpType2": 10}, "2": {"level": 2, "ExpType2": 20}})");
    const tb_pet_template_ItemData kind{.exp_type = 2, .maxlv = 3};
    // Level 1 needs 10. With 4 in hand, 6 more make exactly 10 and the pet stays; 7 more make 11,
    // so it rises with 1 left over. At maxlv the rest is dropped.
    EXPECT_EQ(petLevelReached(tables, kind, {1, 4}, 6), (LevelProgress{1, 10}));
    EXPECT_EQ(petLevelReached(tables, kind, {1, 4}, 7), (LevelProgress{2, 1}));
    EXPECT_EQ(petLevelReached(tables, kind, {1, 4}, 999), (LevelProgress{3, 0}));
    EXPECT_EQ(tables.getConfigOftb_pet_experience(1, 7), 0);
}

TEST(StaminaCost, IsRoundedUp) {
    // 5 * 150 % is 7.5, which becomes 8.
    EXPECT_EQ(staminaCost({.need_energy = 5}, rateFromPercent(150)), 8);
    EXPECT_EQ(staminaCost({.need_energy = 6}), 6);
}

TEST(SettingsFile, OverridesKeyByKeyAndExplainsAFaultInOneLine) {
    const test::TempFolder folder;
    const Settings settings = loadSettings(
        folder.write("good.json", R"({"gameHost": "example.org", "textureKey": "00000001000000020000000affffffff"})"));
    EXPECT_EQ(settings.gameHost, "example.org");
    EXPECT_EQ(settings.cipherKey, loadSettings().cipherKey);
    // The 32 hexadecimal digits are read as four words of 8 digits: 0000000a is 10.
    EXPECT_THAT(settings.textureKeyWords(), ElementsAre(1, 2, 10, 0xFFFFFFFF));

    const std::vector<std::pair<const char*, const char*>> faults = {
        {"{\n\"gameHost\" 1", "Line 2"},
        {"[]", "not a JSON object"},
        {R"({"gamehost": ""})", "unknown setting \"gamehost\""},
        {R"({"gameHost": 1})", "must be a text"},
        {R"({"cipherKey": "short"})", "16 characters"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { loadSettings(folder.write("bad.json", fault.first)); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("bad.json"), HasSubstr(fault.second), Not(HasSubstr("\n")))));
    }
}
