/*
 * Checks the shared game data: what it keeps alive, which settings it stores, the picture names it
 * builds, and how it merges bulletins and describes rewards. The tests need a running stage but no
 * server.
 */
#include "CData.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Game.h"
#include "widgets/heroItemData.h"

namespace {

using GameData = test::GameStage;

TEST_F(GameData, AStoredPetStaysAlive) {
    // The weak reference does not keep the pet alive, so finding it after the step shows that the
    // game data holds it. Clearing the selection lets it go at once, without another step.
    const eng::Weak<heroItemData> pet = eng::create<heroItemData>();
    gameData().setSelectItem(pet.get());
    step();
    EXPECT_NE(pet.get(), nullptr);
    gameData().setSelectItem(nullptr);
    EXPECT_EQ(pet.get(), nullptr);
}

TEST_F(GameData, TheSortOrderIsASettingAndRankingsFollowTheEvents) {
    EXPECT_EQ(gameData().getSortIndex(), 0);
    gameData().setSortIndex(3);
    EXPECT_EQ(eng::preferences().getString("sortIndex"), "3");

    EXPECT_EQ(gameData().getRankingNum(), 2);
    gameData().openEventIds = parseJson("[7, 3, 100]");
    // Three events are open but the number grows only from 2 to 4, so one of them brings no
    // ranking.
    EXPECT_EQ(gameData().getRankingNum(), 4);
}

TEST_F(GameData, SheetLoadersNameFramesThatCanBeDrawn) {
    EXPECT_EQ(gameData().getPetIcomName(-1), "");
    // The number is filled up to four digits, as in 5 to m_0005.png, while getBallName takes the
    // finished stem. The calls also load the sheets, without which the lookup of the frames below
    // would fail.
    const std::vector frames = {gameData().getPetIcomName(1), CData::getPetMonsterName(5), CData::getBiconName(9),
                                CData::getBallName("i_0001")};
    EXPECT_THAT(frames, testing::ElementsAre("c_0001.png", "m_0005.png", "bi_0009.png", "i_0001.png"));
    for (const std::string& frame : frames)
        EXPECT_TRUE(eng::pictures().get(frame)) << frame;
}

TEST_F(GameData, ServerBulletinsComeBeforeThePackagedOnes) {
    const test::TempFolder update;
    const kx::AES cipher(test::defaultSettings().cipherKey);
    update.write("json/bulletin.json", cipher.DataEncode(R"({"1": {"id": 11}, "2": {"id": 22}})"));
    // The folder is searched before Default, so its encrypted bulletin file is found in place of
    // the packaged one.
    eng::files().setSearchPaths({update.path(), "Default"});

    // Of the ids 2, 0, 3 and 1 only 2 and 1 are in the file. They follow the two bulletins from
    // the server in the order of the list, which gives 22 and then 11.
    gameData().setCurBulletinContents(parseJson("[2, 0, 3, 1]"), parseJson(R"([
        {"title": "Plain"}, {"titleImage": "t.png", "contentsImage": "c.png"}])"));
    const std::vector<bulletinContents>& shown = gameData().getCurBulletinContents();
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(std::tie(shown[0].type, shown[0].contentsTitle, shown[0].titleImage, shown[0].contentsImage),
              std::tuple(100, "Plain", "ccbResources/out_ui/systemgonggao.png", ""));
    EXPECT_EQ(std::tie(shown[1].titleImage, shown[1].contentsImage),
              std::tuple("ccbResources/bulletin/t.png", "ccbResources/bulletin/c.png"));
    EXPECT_EQ(std::tie(shown[2].id, shown[3].id), std::tuple(22, 11));
}

TEST_F(GameData, AMissingTextKeyIsEmptyAndReported) {
    EXPECT_EQ(doChinese("no_such_key", 1), "");
    EXPECT_THAT(eng::takeProblems(), testing::ElementsAre(testing::HasSubstr("no_such_key")));
    // An amount of zero gets no line, so the gold is left out.
    EXPECT_EQ(gameData().getRewardDec(parseJson(R"({"money": 500, "gold": 0, "stuff": 2})")),
              "Coins +500\nMaterials +2\n");
}

} // namespace
