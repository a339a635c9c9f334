#pragma once

#include "engine/scene/Layer.h"
#include "zhujiemian/HubScreen.h"

class heroItemData;

/// The hub's screens and the background behind them. Most openers first remove every screen that is open, the caller's
/// included, which lives on until its handler returns; ScreenTable.cpp has the exceptions.
class HubNavigation : public eng::Layer {
public:
    /// Removes the open screens, but neither the pet details nor the sign-in popups.
    void removeChild1();
    /// The screen that was opened last; null after removeChild1, and once it has closed itself.
    [[nodiscard]] eng::Node* currentScreen() const;
    /// The host node of a screen; null when it is not open.
    [[nodiscard]] eng::Node* screen(HubScreen kind) const;
    [[nodiscard]] bool isOpen(HubScreen kind) const { return screen(kind) != nullptr; }

    /// The home page's scenery, or the plain background of the other screens.
    void setGameBG(bool home);

    // The bag and the pet details
    void openPackage() { open(HubScreen::Bag); }
    void openItemLock() { open(HubScreen::PetLock); }
    /// Selects the pet and shows its details above the current screen, where they stay until they close themselves.
    void openXiangQing(heroItemData* pet);

    // The other menu, bulletins and offers
    void openQita() { open(HubScreen::OtherMenu); }
    void openSetting() { open(HubScreen::Settings); }
    void openDuihuanma() { open(HubScreen::RedeemCode); }
    void openGonggao() { open(HubScreen::Bulletins); }
    void openBulletinContent() { open(HubScreen::BulletinText); }
    void openVIPPackage() { open(HubScreen::VipPackages); }
    void openFristRecharge() { open(HubScreen::FirstRecharge); }

    // Battle results
    void openBattleResult() { open(HubScreen::BattleResult); }
    void openBattleResultPoint() { open(HubScreen::BattleResultPoints); }

    // Chapters and stages
    void openMaoxianZhanchang() { open(HubScreen::AdventureChapters); }
    void openMaoxianPianzhang() { open(HubScreen::AdventureStages); }
    /// These two show a notice instead while the player's level is too low for events.
    void openHuodongZhanchang();
    void openHuodongPianzhang();
    /// Asks for the running event chapters; the reply opens their list.
    void openActivityPanel();
    void openGameLevelsInfo() { open(HubScreen::StageInfo); }
    void openMonsterInfoLook(int monsterId) { open(HubScreen::MonsterPreview, monsterId); }

    // Reinforcements and teams
    void openYuanjun() { open(HubScreen::Reinforcements); }
    void openYuanjunSure() { open(HubScreen::StartConfirmation); }
    void openbuzhen() { open(HubScreen::TeamEditor); }
    /// `caller` tells the editor where to return to; see kFromStartConfirmation.
    void openbuzhen(int caller);
    void openBianDuiXuanZe() { open(HubScreen::SlotPicker); }
    void openBianDuiCaoZuo() { open(HubScreen::PetActions); }

    // The competition
    void openCompetition() { open(HubScreen::Competition); }

    // The pet menu and enhancement
    void openHuanShou() { open(HubScreen::PetMenu); }
    void openqh_beibao();
    void openqh_startup() { open(HubScreen::Enhancement); }
    void openXuanzeBeibao() { open(HubScreen::FeedPicker); }
    void openQiangHuaEffect() { open(HubScreen::EnhanceEffect); }
    void openQianghuaAti() { open(HubScreen::EnhanceResult); }

    // Evolution
    void openjh_beibao() { open(HubScreen::EvolutionPicker); }
    void openJinhua() { open(HubScreen::Evolution); }
    void openJinHuaEffect() { open(HubScreen::EvolutionEffect); }

    // Summoning
    void openZhaoHuan() { open(HubScreen::Summon); }
    void openZhaohuanEffect() { open(HubScreen::SummonEffect); }
    void openZhaohuanResult() { open(HubScreen::SummonResult); }
    void openZhaohuanqiji() { open(HubScreen::MiracleExchange); }
    void openZhaohuanpt() { open(HubScreen::PointSummon); }

    // Materials
    void openSucai() { open(HubScreen::Materials); }
    void openStuffInfo(int materialId);

    // The collection book
    void openTujian() { open(HubScreen::Collection); }

    // Selling
    void openChushou() { open(HubScreen::Selling); }

    // Friends
    void openShejiao() { open(HubScreen::Social); }
    void openShejiaoTishi() { open(HubScreen::SocialConfirmation); }
    void openHaoyou() { open(HubScreen::Friends); }
    void openHaoyouCaozuo() { open(HubScreen::FriendActions); }
    void openSendmail() { open(HubScreen::WriteMail); }
    void openHaoyouQingqiu() { open(HubScreen::FriendRequests); }
    void openSousuo() { open(HubScreen::PlayerSearch); }
    void openYaoqing() { open(HubScreen::Invitation); }

    // Mail
    void openSysMail() { open(HubScreen::SystemMail); }
    void openReadSysMail() { open(HubScreen::SystemMailReader); }
    void openFriendMail() { open(HubScreen::FriendMail); }
    void openReadFriendMail() { open(HubScreen::FriendMailReader); }

    // Customer service
    void openKeFuLayer() { open(HubScreen::ServiceChat); }

    // Sign-in and tasks
    void openActivity() { open(HubScreen::Activities); }
    void openWeekSignAwardLayer() { open(HubScreen::WeekSignIn); }
    void openMonthSignAwardLayer() { open(HubScreen::MonthSignIn); }
    void openVIPReward() { open(HubScreen::VipRewards); }

    // The older reward hub
    void openJl_main() { open(HubScreen::OlderRewards); }

    // Achievements and leaderboards
    void openAchievementPanel() { open(HubScreen::Achievements); }
    void openStageRankingPanel() { open(HubScreen::StageLeaders); }
    void openHitsRankingPanel() { open(HubScreen::HitsLeaders); }
    void openOtherRankingPanel() { open(HubScreen::OtherLeaders); }
    void openCostRankingPanel() { open(HubScreen::SpendingLeaders); }

    // Shops
    void openShop() { open(HubScreen::Shops); }
    void openshopMoney() { open(HubScreen::CoinShop); }
    void openshopExp() { open(HubScreen::ExperienceShop); }
    void openshopEvolved() { open(HubScreen::EvolutionShop); }
    void openshopLimit() { open(HubScreen::LimitedShop); }
    void openShopTickets() { open(HubScreen::TicketShop); }
    void openShuijinshop() { open(HubScreen::CrystalShop); }
    void openVIPMonth() { open(HubScreen::MonthCard); }
    void openSuperBuy() { open(HubScreen::SpecialOffer); }

    // Limited-time events
    void openLimitedTimeActivityPanel() { open(HubScreen::Events); }
    void openCallActivityPanel() { open(HubScreen::SummonEvent); }
    void openThrowingEggPanel() { open(HubScreen::EggSmashing); }
    void openPlutusCat() { open(HubScreen::FortuneCat); }
    void openCostRankingRewardPanel() { open(HubScreen::SpendingRankRewards); }
    void openCumulativeRechargePanel() { open(HubScreen::RechargeRewards); }
    void openEveryDayPay() { open(HubScreen::DailySpending); }
    void openEveryDayRecharge() { open(HubScreen::DailyRecharge); }

    // Guilds are not open yet, so their screens lead nowhere.
    void openGuild() {}
    void openGuildRank() {}
    void openGuildMembers() {}
    void openGuildManager() {}
    void openGuildSkill() {}
    void openGuildContribute() {}
    void openGuildApply() {}
    void openGuildCard() {}
    void openGuildStatus() {}

protected:
    /// Opens a screen by its row of the table, and tells whether it did. `argument` goes to the row's maker.
    bool open(HubScreen kind, int argument = 0);

private:
    struct OpenScreen {
        HubScreen kind;
        eng::Weak<eng::Node> host;
    };

    void showPlayerAni(bool show);

    std::vector<OpenScreen> screens_;
    eng::Weak<eng::Node> current_;
    eng::Weak<eng::Node> playerAnimation_;
};
