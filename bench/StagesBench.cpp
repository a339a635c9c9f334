/*
 * Times the opening of the screens between choosing a chapter and starting a battle, with long
 * lists behind them. The chapter and stage tables are replaced by larger ones, written to the
 * writable folder and read again, and friends to hire are fed in as a reply. openStageScreens then
 * chooses a chapter, a stage, a team and a pet, since the screens draw on that shared state, and
 * times the factory of the screen that its argument picks.
 */
#include "base/AES.h"
#include "bench/HubStage.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Message.h"
#include "zhujiemian/ScreenTable.h"

namespace bench {
namespace {

constexpr int kManyChapters = 100;
constexpr int kManyFriends = 100;
constexpr int kChapter = 103;
// A stage id is its chapter's id times 100 plus a number: 10305 lies in chapter 103. The two
// constants have to change together.
constexpr int kStage = 10305;
// Adventure chapters take the ids from 101 to 200, up to kFirstEvent, and events those from 201 to
// 300. The number of adventure chapters thus follows from the distance between the two constants,
// not from kManyChapters.
constexpr int kFirstAdventure = 101;
constexpr int kFirstEvent = 201;

// The benchmark's argument is an index into this list, and the runs in the window name positions
// 2, 4 and 7, so the order matters.
const std::pair<HubScreen, const char*> kScreens[] = {
    {HubScreen::AdventureChapters, "a list of 100 adventure chapters"},
    {HubScreen::EventChapters, "a list of 100 event chapters"},
    {HubScreen::AdventureStages, "an adventure's stage list"},
    {HubScreen::EventStages, "an event's stage list"},
    {HubScreen::StageInfo, "a stage's information"},
    {HubScreen::MonsterPreview, "a monster's preview"},
    {HubScreen::Reinforcements, "a list of 100 reinforcements"},
    {HubScreen::StartConfirmation, "the start confirmation"},
    {HubScreen::TeamEditor, "the team editor"},
    {HubScreen::SlotPicker, "the slot picker with 1,000 pets"},
    {HubScreen::PetActions, "a chosen pet's card"},
    {HubScreen::Competition, "the contest page"},
};

/// Puts a table in front of the pack's.
void replaceTable(const std::string& name, const Json::Value& rows) {
    // Rows are keyed by their position, counted from 1: the first is "1", the second "2".
    Json::Value table = jsonObject();
    for (const Json::Value& row : rows)
        table[std::to_string(table.size() + 1)] = row;
    const std::filesystem::path folder = eng::files().writableFolder();
    // Enciphered with the settings' cipher key, like the tables that allTables reads from the
    // pack. The pack's own file stays as it is; the writable folder is merely searched before
    // "Default".
    eng::writeFileAtomically(folder / "json" / (name + ".json"),
                             kx::AES(loadSettings().cipherKey).DataEncode(writeJson(table)));
    eng::files().setSearchPaths({folder, "Default"});
}

void openManyChapters() {
    Json::Value chapters = jsonArray(), eventChapters = jsonArray();
    // Starts from the pack's own stages, so that the chapters which have some keep them.
    Json::Value stages = jsonArray(gameData().tableRows("tb_zhanyi"), [](const JsonView& row) { return row.raw(); });
    for (int id = kFirstAdventure; id < kFirstEvent + kManyChapters; ++id) {
        const int type = id < kFirstEvent ? DungeonType::Adventure : DungeonType::TimedEvent;
        chapters.append(jsonObject({{"id", id}, {"type", type}, {"name", "Chapter " + std::to_string(id)}}));
        // A chapter without stages gets a single one: chapter 250 gets stage 25001.
        if (!gameData().getConfigOftb_zhanyi(id))
            stages.append(jsonObject({{"id", id * 100 + 1}, {"yid", id}}));
        if (type == DungeonType::TimedEvent)
            eventChapters.append(id);
    }
    replaceTable("tb_zhangjie", chapters);
    replaceTable("tb_zhanyi", stages);
    // Comes after both tables are written, as data already loaded would otherwise stay in use.
    gameData().reloadResources();

    levelMap().setBattleResultJson({}, kFirstEvent, kStage, DungeonType::Adventure);
    const Json::Value event = jsonObject({{"fbIdList", eventChapters}, {"fbType", 2}, {"fbRate", 150}});
    levelMap().rec_aliveFB(Reply(jsonObject({{"data", jsonArray({event})}})));
}

void offerManyFriends() {
    Json::Value friends = jsonArray();
    for (int id = 1; id <= kManyFriends; ++id) {
        const Json::Value pet = jsonObject({{"chaid", id}, {"tempid", 1 + id % 50}, {"level", 9}, {"skilllv", 1}});
        friends.append(jsonObject({{"friendId", id}, {"name", "Friend " + std::to_string(id)}, {"petObj", pet}}));
    }
    levelMap().rec_employInfo(Reply(jsonObject({{"friend", friends}})));
    // Makes the first of the friends the hired one, with the same pet that the list shows for it.
    hub().removeChild1();
    hub().setEmployFriendInfo(friends[0]["petObj"], true);
}

void openStageScreens(benchmark::State& state, Drawn drawn) {
    HubStage stage(drawn);
    GuideMgr::GetInstance()->skipTheNoviceGuide();
    stage.ownPets(kManyPets);
    openManyChapters();
    offerManyFriends();
    // Without this check, a table that was not picked up would leave the pack's short list to be
    // measured under the name of a long one.
    if (levelMap().getZhangJieShowCount() != kManyChapters)
        return state.SkipWithError("the long chapter table was not read");
    levelMap().setSelectZhangJie(kChapter);
    levelMap().setSelectZhanYi(kStage);
    levelMap().setSelectFBType(DungeonType::Adventure);
    // Slot n takes pet n, which leaves the pet at index 0 out of this loop; that one becomes the
    // selected item below. At least kTeamSize + 1 pets must be owned.
    for (int slot = 1; slot <= kTeamSize; ++slot)
        hub().setTempTeamInfo(slot, hub().pets()[slot]);
    gameData().setSelectItem(hub().pets().front());

    const auto& screen = kScreens[state.range(0)];
    // Passed to whichever screen is made, so that a screen which shows a monster gets one that
    // belongs to the chosen stage.
    const int monster = LevelMapMgr::getFBMainMonstIDList(kChapter, kStage).front();
    stage.reportOpening(state, screen.second, [&] { return ruleOf(screen.first).make(monster); });
}
BENCHMARK_CAPTURE(openStageScreens, small, Drawn::Small)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
// The heaviest of them.
BENCHMARK_CAPTURE(openStageScreens, window, Drawn::InWindow)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
