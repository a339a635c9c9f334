#pragma once

#include "PlayerRecord.h"
#include "base/Json.h"
#include "config/Records.h"
#include "engine/core/Object.h"

#include <map>
#include <set>
#include <vector>

class heroItemData;
class Message;

/// Why a shared screen was opened, and so what it offers and where it returns to.
enum class OpenMode {
    Reset = -1,
    Home = 0,
    TeamPetChoice = 1,
    Enhancement = 2,
    EnhancementPetChoice = 3,
    EvolutionPetChoice = 4,
    FriendDelete = 5,
    FriendSearch = 6,
    FriendAccept = 7,
    FriendRefuse = 8,
    EvolutionDone = 9,
    AdventureStages = 10,
    EventStages = 11,
    CollectionBook = 13,
};

/// The value of `teamScreenCaller` when the team editor was opened from the start confirmation.
inline constexpr int kFromStartConfirmation = 12;

/// What screens hand to each other, and what they keep of the server's replies. A part of CData.
class SharedValues {
public:
    /// @name The player, as of the last player-information reply
    ///@{
    PlayerRecord playerRecord;
    int crystalNum = 0;
    int coin = 0;
    int point = 0;
    int packageSize = 0;
    /// When the reply arrived, by getCurTime().
    int playerInfoTime = 0;
    ///@}

    /// The prices of summons.
    int reducePoints = 0, reduceGold = 0, reduceCrystal = 0;

    OpenMode openMode = OpenMode::Home;
    int teamScreenCaller = 0;

    /// The pets chosen to be fed to another, in the order of choice.
    std::vector<eng::Ref<heroItemData>> materialPets;
    /// How well the last enhancement went.
    int successLevel = 0;
    /// The pets chosen on the selling screen.
    std::map<int, int> sellSelection;
    /// The replies that the guild screens have yet to take, by command.
    std::map<int, eng::Ref<Message>> guildReplies;
    /// The array of the open limited-time events' ids. The hub keeps it up to date.
    JsonView openEventIds;

    /// @name Who is logged in
    ///@{
    void setUserId(int id) { userId_ = id; }
    [[nodiscard]] int getUserId() const { return userId_; }
    void setCharactorId(int id) { characterId_ = id; }
    [[nodiscard]] int getCharactorId() const { return characterId_; }
    /// No host hands one over, so it is empty.
    [[nodiscard]] std::string getPushToken() const { return {}; }
    ///@}

    /// @name Choices made on one screen for the next
    /// A pet stays alive while it is stored here.
    ///@{
    /// The team of the next battle, 1 to 5.
    void setTeamIndex(int index) { teamIndex_ = index; }
    [[nodiscard]] int getTeamIndex() const { return teamIndex_; }
    void setChangeItem(eng::Ref<heroItemData> pet) { changeItem_ = std::move(pet); }
    [[nodiscard]] heroItemData* getChangeItem() const { return changeItem_; }
    void setChangeItemIndex(int slot) { changeItemIndex_ = slot; }
    [[nodiscard]] int getChangeItemIndex() const { return changeItemIndex_; }
    void setSelectItem(eng::Ref<heroItemData> pet) { selectItem_ = std::move(pet); }
    [[nodiscard]] heroItemData* getSelectItem() const { return selectItem_; }
    void setSelectStuffId(int id) { selectStuffId_ = id; }
    [[nodiscard]] int getSelectStuffId() const { return selectStuffId_; }
    /// An index into getCurBulletinContents(); -1 for none.
    void setSelectBulletinIndex(int index) { selectBulletinIndex_ = index; }
    [[nodiscard]] int getSelectBulletinIndex() const { return selectBulletinIndex_; }
    /// The order of pet lists, which is kept in the settings store.
    void setSortIndex(int index);
    [[nodiscard]] int getSortIndex() const;
    ///@}

    /// @name Kept from replies
    ///@{
    void setVipInfo(JsonView info) { vipInfo_ = std::move(info); }
    [[nodiscard]] JsonView getVipInfo() const { return vipInfo_; }
    void setShopInfo(JsonView info) { shopInfo_ = std::move(info); }
    [[nodiscard]] JsonView getShopInfo() const { return shopInfo_; }
    void SetPetActivityData(JsonView terms) { petActivityData_ = std::move(terms); }
    [[nodiscard]] JsonView GetPetActivityData() const { return petActivityData_; }
    /// Adds a template to those in the collection book.
    void setCollectPetID(int templateId) { collectedPets_.insert(templateId); }
    [[nodiscard]] const std::set<int>& getCollectPetID() const { return collectedPets_; }
    /// The player's place in the guild: 1 leader, 2 deputy.
    void setPlace(int place) { place_ = place; }
    [[nodiscard]] int getPlace() const { return place_; }
    /// In the order in which they are shown.
    [[nodiscard]] const std::vector<bulletinContents>& getCurBulletinContents() const { return bulletins_; }
    /// The number of leaderboard pages: two, and one for each open event that has a ranking.
    [[nodiscard]] int getRankingNum() const;
    ///@}

protected:
    void addBulletin(bulletinContents bulletin) { bulletins_.push_back(std::move(bulletin)); }

private:
    int userId_ = 0;
    int characterId_ = 0;
    int teamIndex_ = 1;
    int changeItemIndex_ = 0;
    int selectStuffId_ = 0;
    int selectBulletinIndex_ = -1;
    int place_ = 0;
    eng::Ref<heroItemData> changeItem_, selectItem_;
    JsonView vipInfo_, shopInfo_, petActivityData_;
    std::set<int> collectedPets_;
    std::vector<bulletinContents> bulletins_;
};
