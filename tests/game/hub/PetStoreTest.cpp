/*
 * Checks the hub's list of pets and the teams drawn from it. Pushed records replace or remove
 * pets, and the teams must show the new records. Team edits gather in a temporary set until
 * send_2307, or leaving for the home page, sends them and empties the set.
 */
#include "guide/GuideMgr.h"
#include "tests/game/hub/HubTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HubPets : public test::AtHome {
protected:
    static std::vector<int> chaids(const PetList& pets) {
        std::vector<int> ids;
        for (const PetRef& pet : pets)
            ids.push_back(pet->chaid);
        return ids;
    }

    // Needs at least one pet outside the teams; isInTeam gives 0 for such a pet and its position
    // otherwise.
    static heroItemData* sparePet() {
        return *std::ranges::find_if(hub().pets(), [](const PetRef& pet) { return hub().isInTeam(pet->chaid) == 0; });
    }
};

TEST_F(HubPets, ChangesReplaceInPlaceAppendAndCloseUp) {
    push(cmd::kPetList, R"({"data": {"petlist": [{"chaid": 1, "tempid": 1}, {"chaid": 2, "tempid": 1},
                                                 {"chaid": 3, "tempid": 1}]}})");
    // Pet 1 is replaced where it stands, the unknown 9 goes to the end, 2 is removed and the
    // unknown 77 is ignored. The unreadable list that follows must leave 1, 3, 9.
    push(cmd::kPetsChanged, R"({"change": [{"chaid": 1, "tempid": 5}, {"chaid": 9, "tempid": 9999}], "del": [2, 77]})");
    push(cmd::kPetList, "not JSON");
    EXPECT_THAT(chaids(hub().pets()), ElementsAre(1, 3, 9));
    EXPECT_EQ(hub().getPetInfo(1)->tempid, 5);
    // A pet that is not there is answered with a record whose chaid is 0, not with null.
    EXPECT_EQ(hub().getPetInfo(2)->chaid, 0);
    EXPECT_EQ(hub().getCanEvolutionPetCount(), 0);

    // A record that came twice is replaced twice, and removed once.
    push(cmd::kPetList, R"({"data": {"petlist": [{"chaid": 4, "tempid": 1}, {"chaid": 5, "tempid": 1},
                                                 {"chaid": 4, "tempid": 1}]}})");
    push(cmd::kPetsChanged, R"({"change": [{"chaid": 4, "tempid": 5}]})");
    EXPECT_EQ(hub().pets().at(0)->tempid, 5);
    EXPECT_EQ(hub().pets().at(2)->tempid, 5);
    // Only the first record of pet 4 goes, which turns 4, 5, 4 into 5, 4.
    push(cmd::kPetsChanged, R"({"del": [4]})");
    EXPECT_THAT(chaids(hub().pets()), ElementsAre(5, 4));
}

TEST_F(HubPets, AChangedPetIsNewInItsTeamWhileTheOldRecordKeepsItsNumbers) {
    // Holding the old record shows that a change brings a new object instead of altering the one
    // in use.
    const PetRef before = hub().getTeamInfo().get(1);
    const int level = before->level;
    editPlayer([&](server::Player& me) { ++me.pet(before->chaid).level; });
    EXPECT_EQ(hub().getTeamInfo().get(1)->level, level + 1);
    EXPECT_EQ(before->level, level);
}

TEST_F(HubPets, OnlyTheEditedPositionsAreSaved) {
    hub().send_2307();
    EXPECT_THAT(requests(cmd::kSaveTeams), IsEmpty());
    EXPECT_TRUE(hub().getTempTeamInfo().empty());

    const int spare = sparePet()->chaid;
    hub().setTempTeamInfo(20, sparePet());
    // Null clears position 2. The set still counts three pets after one addition and one removal,
    // so it also holds positions that were not edited.
    hub().setTempTeamInfo(2, nullptr);
    EXPECT_EQ(hub().isInTeam(spare), 20);
    EXPECT_EQ(hub().isInCurTeam(spare), 0);
    EXPECT_EQ(hub().getTempTeamInfo().count(), 3);

    tap("kuaijie_shouye");
    settle();
    // The pairs are pet and position, with 0 for an emptied place; untouched positions are left
    // out.
    EXPECT_EQ(writeJson(lastRequest(cmd::kSaveTeams)["petPosList"].raw()), fmt::format("[[0,2],[{},20]]\n", spare));
    EXPECT_EQ(savedCharacter().teams[19], spare);
    EXPECT_TRUE(hub().getTempTeamInfo().empty());
    EXPECT_FALSE(isLoading());
}

TEST_F(HubPets, AChangeOfTeamAloneIsSavedAndShowsItsLeader) {
    gameData().setTeamIndex(2);
    hub().send_2307();
    settle();
    // The request still goes out with an empty list, because the chosen team changed.
    EXPECT_EQ(lastRequest(cmd::kSaveTeams)["petPosList"].size(), 0);
    EXPECT_EQ(savedCharacter().teamIndex, 2);
    EXPECT_EQ(countPictures(CData::getPetMonsterName(hub().getTeamItemInfoByPos(5)->tempid)), 1);
}

TEST_F(HubPets, ABadTeamReplyChangesNothing) {
    gameData().setTeamIndex(3);
    hub().setTempTeamInfo(20, sparePet());
    for (const char* reply : {"not JSON", R"({"result": false})"}) {
        push(cmd::kTeams, reply);
        EXPECT_EQ(gameData().getTeamIndex(), 3);
        EXPECT_NE(hub().getTeamItemInfoByPos(1), nullptr);
        // Position 20 exists only as an unsaved edit, so a bad reply must not discard it.
        EXPECT_NE(hub().getTeamItemInfoByPos(20), nullptr);
    }
}

TEST_F(HubPets, TheGuestIsHiredOrLentByTheTutorial) {
    hub().setEmployFriendInfo(parseJson(R"({"chaid": 7, "tempid": 5})"), false);
    EXPECT_FALSE(hub().getTeamInfo().get(kGuestSlot)->isFriend);
    EXPECT_EQ(hub().getTeamInfo().get(kGuestSlot)->teamSlot, kGuestSlot);
    hub().clearEmployFriend();
    EXPECT_FALSE(hub().getTeamInfo().contains(kGuestSlot));

    // With step 8000 open, the tutorial's guest fills the slot without anyone being hired.
    GuideMgr::GetInstance()->setGuideIdState(8000, 0, false);
    EXPECT_EQ(hub().getTeamInfo().get(kGuestSlot)->tempid, 200);
}

TEST_F(HubPets, APetCanEvolveAtItsTopLevelWithAllItsMaterials) {
    const PetRef pet = hub().getPetTempInfo(0);
    EXPECT_EQ(pet->tempid, 1);
    EXPECT_FALSE(hub().canEvolve(*pet));
    // Written into the shared record directly, so the next check sees the top level at once.
    pet->level = pet->maxLevel;
    EXPECT_TRUE(hub().canEvolve(*pet));
    // Spends the whole stock of material 11; the level is still at its top, so the missing
    // material alone decides.
    editPlayer([](server::Player& me) { me.spendMaterial(11, me.materials[11]); });
    EXPECT_FALSE(hub().canEvolve(*pet));
}

} // namespace
