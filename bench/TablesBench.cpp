/*
 * Times the reading of the pack's tables and texts. Since a table is read when first asked,
 * loadAll asks each for something and throws the answer away. The reader is made once, outside the
 * timing.
 */
#include "base/Settings.h"
#include "bench/Figures.h"
#include "config/Tables.h"
#include "config/Texts.h"
#include "tests/support/Folders.h"

namespace bench {
namespace {

/// Each table is read when it is first asked for anything.
void loadAll(const PackReader& read) {
    // New objects for each call: ones kept from the last call would have their tables loaded
    // already and measure nothing.
    const Tables tables(read);
    // The arguments below only have to reach the table; whether a row with that id exists does not
    // matter here. A table added to Tables needs a call of its own to be counted.
    tables.getAllTemplatePet();
    tables.getConfigOftb_pet_experience(1, 1);
    tables.getConfigOftb_captain_skills(1);
    tables.getConfigOfTb_specialSkill(1);
    tables.getConfigOfskill(1, 1);
    tables.getAllStuff();
    tables.getConfigOftb_composite_formula(1);
    tables.getConfigOftb_drawcard_activity(1);
    tables.getZhangJieInfoDict();
    tables.getConfigOftb_zhanyi(1);
    tables.getConfigOftb_mconfig("1");
    tables.getConfigOftb_map("1");
    tables.getConfigOftb_obstacle(1);
    tables.getConfigOfMonster(1);
    tables.getConfigOfmonsterSkill(1);
    tables.getConfigOfskillBuff(1);
    tables.getbuffItemList();
    std::vector<PropPosition> first, second;
    tables.getConfigOfTb_propsPos(first, second);
    tables.getConfigOfLevel(1);
    tables.getMaxVIPLevel();
    tables.getTipsVec();
    tables.getHelpDataVec();
    tables.getAchievementInfoVec();
    tables.getAchRewardDecVec();
    tables.getConfigOfRandName(0);
    tables.getBulletinContents();
    tables.configValue("restraint");

    // Read through the same reader, for one language only.
    const Texts texts(read, "English");
    texts.getConfigOfchinese("btn_ok");
    texts.getConfigOfPanelDec("beibao_01");
    texts.labelText("title");
}

void allTables(benchmark::State& state) {
    const PackReader read = packFolderReader(test::packFolder(), loadSettings().cipherKey);
    report("Loading all tables and texts", milliseconds(state, [&] { loadAll(read); }), 50, "ms");
}
BENCHMARK(allTables)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
