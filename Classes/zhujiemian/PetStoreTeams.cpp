/*
 * Holds the team side of the store: the positions last received, an optional copy with edits, and
 * the hired guest, who stands outside the numbered positions. Reads go through positions(), which
 * prefers the edits. Saving sends just the differences and then asks for the teams again; an
 * accepted reply becomes the saved state and discards the edits.
 */
#include "CData.h"
#include "guide/GuideMgr.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "zhujiemian/PetStore.h"

namespace {

constexpr int kLastPosition = teamPosition(kTeamCount, kTeamSize);

constexpr int kTutorialGuestFromStep = 7004;
constexpr int kTutorialGuestUntilStep = 8000;

/// 0 for an empty position.
int chaidAt(const std::map<int, int>& positions, int position) {
    const auto entry = positions.find(position);
    return entry != positions.end() ? entry->second : 0;
}

} // namespace

Team PetStore::currentTeam() const {
    Team team;
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        // With team 2 current and four slots to a team, positions 5 to 8 become slots 1 to 4.
        if (const PetRef pet = getTeamItemInfoByPos(teamPosition(gameData().getTeamIndex(), slot))) {
            // Written to the shared record, so other holders of it see the slot too.
            pet->teamSlot = slot;
            team.set(slot, pet);
        }
    }
    return team;
}

Team PetStore::getTeamInfo() {
    Team team = currentTeam();
    // Between these two steps the tutorial's guest takes the place of any hired friend, as a fresh
    // record on each call.
    if (stepDone(kTutorialGuestFromStep) && !stepDone(kTutorialGuestUntilStep))
        hiredFriend_ = getPetTempInfo(kTutorialGuestTemplate);
    if (hiredFriend_) {
        hiredFriend_->teamSlot = kGuestSlot;
        team.set(kGuestSlot, hiredFriend_);
    }
    return team;
}

Team PetStore::getTempTeamInfo() {
    return teamEdits_ ? currentTeam() : Team();
}

void PetStore::setTempTeamInfo(int position, const heroItemData* pet) {
    // Only the first edit copies the saved teams; later ones build on the same copy.
    if (!teamEdits_)
        teamEdits_ = savedTeams_;
    if (pet)
        (*teamEdits_)[position] = pet->chaid;
    else
        teamEdits_->erase(position);
}

PetRef PetStore::getTeamItemInfoByPos(int position) const {
    // Null means an empty position. A chaid that is not in the bag gives an empty record instead.
    return positions().contains(position) ? getPetInfo(positions().at(position)) : nullptr;
}

int PetStore::findPosition(int chaid, int first, int last) const {
    // The map runs in rising order, so the lowest matching position wins.
    for (const auto& [position, member] : positions()) {
        if (member == chaid && position >= first && position <= last)
            return position;
    }
    return 0;
}

int PetStore::isInTeam(int chaid) const {
    return findPosition(chaid, 1, kLastPosition);
}

int PetStore::isInCurTeam(int chaid) const {
    const int team = gameData().getTeamIndex();
    return findPosition(chaid, teamPosition(team, 1), teamPosition(team, kTeamSize));
}

void PetStore::setEmployFriendInfo(const JsonView& pet, bool isFriend) {
    hiredFriend_ = createPetData(pet);
    hiredFriend_->isFriend = isFriend;
}

void PetStore::send_2306() {
    sendRequest(cmd::kTeams);
}

void PetStore::send_2307() {
    Json::Value changes = jsonArray();
    for (int position = 1; position <= kLastPosition; ++position) {
        // Moving pet 57 from position 2 to an empty position 3 gives [0, 2] and [57, 3]; the 0
        // stands for the emptied position.
        if (const int chaid = chaidAt(positions(), position); chaid != chaidAt(savedTeams_, position))
            changes.append(jsonArray({chaid, position}));
    }
    const int team = gameData().getTeamIndex();
    // Zero means that no teams have been received yet, so there is no earlier choice to compare
    // with.
    const bool teamChanged = receivedTeamIndex_ != 0 && team != receivedTeamIndex_;
    if (changes.empty() && !teamChanged)
        return;
    sendAndWait(cmd::kSaveTeams, {{"petPosList", changes}, {"teamIndex", team}});
    send_2306();
}

void PetStore::rec_2306(const JsonView& reply) {
    // The first reply is a part of the start, whose overlay is not this handler's to close.
    if (std::exchange(teamReplySeen_, true))
        CData::closeLoading();
    // A refused or unreadable reply leaves both the saved teams and the edits as they are.
    if (const Reply answer(reply); !answer.parsed() || answer.refused())
        return;

    receivedTeamIndex_ = std::clamp(reply["data"]["teamIndex"].asInt(), 1, kTeamCount);
    gameData().setTeamIndex(receivedTeamIndex_);
    savedTeams_.clear();
    teamEdits_.reset();
    for (const JsonView& entry : reply["data"]["matrix"]) {
        if (const int chaid = entry["chaid"].asInt(); chaid >= 0)
            savedTeams_[entry["pos"].asInt()] = chaid;
    }
}
