/*
 * Holds the table of scripted sittings that the tests replay, interrupt and spoil, and seats a
 * player for any of them. A row joins a script to the commands it must bring about: the deeds,
 * which change something for the player, and the news that comes with them. The table is built
 * once, and callers keep references into it. sitDown takes the player to where the script begins
 * and forgets the traffic so far. It does not run the row's preparation: the caller does that
 * next, before the first step.
 */
#include "tests/soak/Scenarios.h"

#include "CData.h"
#include "engine/storage/Preferences.h"
#include "server/features/BattleStart.h"
#include "server/features/Mail.h"
#include "server/game/Feature.h"
#include "shop/shopMain.h"
#include "tests/soak/Script.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/zhujiemian.h"

namespace soak {
namespace {

using namespace cmd;
using enum Scenario::Start;
using server::Player;

// Turns a change to the player into a preparation for a row. It takes a plain function pointer, so
// a lambda given to it cannot capture anything; a preparation that also needs the clock or the
// screens takes the Sitting itself.
auto edit(void (*change)(Player&)) {
    return [change](Sitting& game) { game.editPlayer(change); };
}

/// What the server says when the account logs in on another device.
auto told(int command) {
    // Puts the message on the wire although the game has asked for nothing.
    return [command](Sitting& game) { game.wire.take({command, writeJson(server::ok())}); };
}

// Ten wins with three stars each, as events alone and without a battle played. Three rows use them
// to have a task or an achievement ready to be claimed.
void hasWon(Player& me) {
    for (int battles = 0; battles < 10; ++battles)
        me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure, .stars = 3, .bestCombo = 99});
}

// The mail carries crystals and a pet, so that ReadMail has something to claim before it deletes
// the mail.
void hasMail(Player& me) {
    server::sendSystemMail(me, "", "A gift", {.crystals = 7, .pets = {240}});
}

/// The server asks only after a perfect win, and never asks a veteran; but it pays one.
void isAskedToRate(Sitting& game) {
    // The text searched for has 15 characters, and the insertion is at 14 from its start, between
    // the two closing quotes, so the frame remains valid JSON. A frame without the empty field
    // passes unchanged.
    game.wire.edit = [](Tamperer::Frame& frame) {
        const std::string unasked = R"("OpenPraise":"")";
        if (const std::size_t at = frame.text.find(unasked); at != std::string::npos)
            frame.text.insert(at + unasked.size() - 1, "https://example.org/rate");
    };
}

void winsPet(Sitting& game) {
    // The prize can only be added once the battle has started, so this looks out for the battle.
    // The exchange is reached only when there is one, and `promised` then stays true within the
    // lambda; without it every later call during the battle would add another pet.
    game.watch = [&game, promised = false]() mutable {
        if (game.battle() && !std::exchange(promised, true))
            game.server().edit(gameData().getCharactorId(),
                               [](Player& me) { me.section<server::StartedBattle>().prize.pets.push_back(240); });
    };
}

void hasSpent(Player& me) {
    me.spendCrystals(400);
}

// The event alone stands for the purchase; the store has no part in it. The same goes for the
// month card below, which differs only in the product.
void hasRecharged(Player& me) {
    me.emit(server::event::ProductBought{1});
}

void hasMonthCard(Player& me) {
    me.emit(server::event::ProductBought{7});
}

// The clock moves first, so the crystals are spent on the later day and not on the day of the
// login.
void hasSpentBySaturday(Sitting& game) {
    game.clock.advance(3 * kSecondsPerDay);
    game.editPlayer([](Player& me) { me.spendCrystals(2300); });
}

// The receipt goes into the preferences, not into the sitting. Its row starts before the login, so
// the game finds it there when the script logs in.
void keepsReceipt(Sitting&) {
    eng::preferences().setString("receipt", "a receipt");
}

// No button leads to these two screens, and none to the offer of more friends.

void openMiracleExchange(Sitting& game) {
    // The request goes out, and the game comes to rest, before the screen is opened.
    zhaohuanManager::send_407();
    game.rest();
    hub().openZhaohuanqiji();
}

// The tap has to have opened the shop, since the layer is used without a check. The offer is then
// on the screen, and the row's script has only to accept it.
void offerFriendRoom(Sitting& game) {
    perform(game, "kuaijie_shangdian");
    game.shown<shopMainLayer>()->shangdian_haoyou();
}

void openOlderRewards(Sitting& game) {
    // The days from 1 to 9 make nine steps of the clock, which brings the player to the tenth day
    // if that of the login is the first. The game rests after each, so every day is lived through
    // and none is skipped.
    constexpr int kFirstPrizeDays = 10;
    for (int day = 1; day < kFirstPrizeDays; ++day) {
        game.clock.advance(kSecondsPerDay);
        game.rest();
    }
    hub().openJl_main();
}

// A row needs at least one deed or one piece of news, because sitDown takes its seed from the
// first command. Names have to differ and to consist of letters and digits, as they are used for
// look-up and in the names of tests. A row may leave out its preparation, and one that names no
// start is played from the home page.
std::vector<Scenario> makeScenarios() {
    // These beginnings are glued to what follows, and steps are separated by spaces. Those that
    // end in a space are complete; the others break off within a step, so that `pets` with
    // "beibao" ends in 'text_beibao and `event` with "0" in bulletin_title1#0.
    const std::string logIn = "start zhanghao_dengru ";
    const std::string toBattle = "kuaijie_maoxian #0 #0 #0 start ";
    const std::string pets = "kuaijie_huanshou 'text_";
    const std::string shop = "kuaijie_shangdian 'text_shop_";
    const std::string friends = "gam shejiao_haoyou label_name ";
    const std::string rewards = "zhuye_lingjiang ";
    const std::string event = "zhuye_xianshi bulletin_title1#";
    // The name, the script, the deeds and the news.
    return {
        {"Login", logIn + "gonggao_queren", {kLogin}, {kBeginGame, kBulletins, kOpenEvents, kVipInfo}, {}, Login},
        {"Belongings",
         logIn + "gonggao_queren " + pets + "beibao " + toBattle + "*shoot",
         {},
         {kPlayerInfo, kPetList, kTeams, kMaterials},
         {},
         Login},
        {"Contacts",
         logIn + "gonggao_queren gam shejiao_youjian fanhui shejiao_haoyou label_name",
         {},
         {kMailList, kFriendList, kBroadcast},
         {},
         Login},
        {"Goals",
         logIn + "gonggao_queren " + rewards +
             "lingjiang_daily lingjiang_aim lingjiang_qiandao item_take_10 btn_close item_take_20",
         {},
         {kDailyTasks, kTargetTasks, kRewardTables, kSignInState, kAchievements},
         {},
         Login},
        {"Receipt", logIn + "gonggao_queren", {}, {kReceipt}, keepsReceipt, Login},
        {"NewCharacter",
         logIn + "random chuangjian_queding ~1",
         {kCreateCharacter},
         {kBeginGame, kBattleStart},
         {},
         NewAccount},
        {"LoginElsewhere", "~1", {}, {kRepeatLogin}, told(kRepeatLogin)},
        {"LoginAgain", "~1", {}, {kLoginAgain, kLogin, kBeginGame}, told(kLoginAgain)},
        {"Reconnect", "kuaijie_tujian ! ~1", {}, {kReconnect}, &Sitting::cutConnection},

        {"Lock", pets + "beibao %44 jiasuo", {kLockPet}},
        {"Team", pets + "biandui duiyuan3 %217 xuanze kuaijie_shouye", {}, {kSaveTeams, kTeams}},
        {"Enhance",
         pets + "qianghua %217 xuanze sucai1 %240 qianghua01_ok kaishiqianghua ~8 continueEnhancedClick",
         {kEnhance},
         {kPetsChanged, kPlayerInfo}},
        {"Evolve", pets + "jinhua %25 xuanze jinhua ~8", {kEvolve}, {kPetsChanged, kMaterials}, edit([](Player& me) {
             // Every pet is brought to the highest level of its own template, so the one that the
             // script picks has reached its limit whichever it is.
             for (auto& [id, pet] : me.pets)
                 pet.level = me.templateOf(pet).maxlv;
             // Twenty of each of the materials 1 to 14, set outright and not added to what the
             // player had.
             for (int id = 1; id <= 14; ++id)
                 me.materials[id] = 20;
         })},
        {"Sell", pets + "chushou %15 ok sure2", {kSellPets}},
        {"Fuse", pets + "sucai label_bg6 composite", {kSynthesize}},
        {"Collection", "kuaijie_tujian", {}, {kCollection}},
        {"Draw", "kuaijie_zhaohuan tenDraw ! ~20", {kDraw}, {kDrawInfo, kPetsChanged}},
        {"Miracle", "zhaohuan04_duihuan", {kMiracleExchange}, {kMiracleCollected, kMiracleList}, openMiracleExchange},

        {"Battle", toBattle + "*shoot", {kHireReinforcement, kBattleStart}, {kStageProgress, kReinforcements}},
        {"Victory",
         toBattle + "*win ~8 share fanhui",
         {kBattleResult},
         {kSharedBattle, kPetsChanged, kReportScore},
         winsPet},
        {"Rating", toBattle + "*win ~8 'PraiseSure", {kRatedGame}, {}, isAskedToRate},
        {"Revive", toBattle + "*lose onReviveClick *shoot", {kRevive}},
        {"Retreat", toBattle + "*shoot battle_menu sure1 !", {}, {kBattleResult}},
        {"StarReward", "kuaijie_maoxian #0 xiangqing#1 receiveAwards", {kClaimStarReward}},
        {"EventStages", "kuaijie_huodong #0 #0", {}, {kOpenEventChapters, kEventProgress}},

        {"AddFriend", "gam shejiao_sousuo =100020 sousuo queding", {kAddFriend}, {kSearchPlayer}},
        {"AcceptFriend", "gam shejiao_qingqiu menu_yes queding", {kAnswerFriendRequest}},
        {"DeleteFriend", friends + "haoyou_shanchu queding", {kDeleteFriend}},
        {"WriteMail", friends + "haoyou_youjian =Hello @10,400 send_mail", {kSendMail}},
        {"ReadMail",
         "gam shejiao_youjian chakan lingqu_menu ! shanchu !",
         {kClaimMail, kDeleteMail},
         {kReadMail, kMailList},
         edit(hasMail)},
        {"Invitation", "gam shejiao_yaoqing =KLDG64 use", {kUseInvitation}},
        {"GiftCode", "zhuye_qita 'text_duihuan =WELCOME star", {kRedeemCode}},

        {"DailyTask",
         rewards + "lingjiang_daily cell_item_take",
         {kClaimDailyTask},
         {kDailyTaskProgress},
         edit(hasWon)},
        {"TargetTask",
         rewards + "lingjiang_aim cell_item_take",
         {kClaimTargetTask},
         {kTargetTaskProgress},
         edit(hasWon)},
        {"WeekSignIn", rewards + "item_take_1", {kClaimWeekSign}},
        {"MonthSignIn", rewards + "item_take_2", {kClaimMonthSign}},
        {"VipReward", rewards + "item_take_3 item_receive", {kClaimVipReward}, {kVipRewardState}},
        {"LevelReward", "lingjiang_shengji lingjiang_lingqu", {kClaimLevelReward}, {}, openOlderRewards},
        {"LoginReward", "lingjiang_leiji lingjiang_lingqu", {kClaimLoginReward}, {}, openOlderRewards},
        {"Achievement",
         "zhuye_qita 'text_chengjiu reward",
         {kClaimAchievementReward},
         {kReportAchievement},
         edit(hasWon)},
        {"Leaderboards", "ranking hitsBtn_callBack costTab_callBack", {}, {kStageRanking, kHitsRanking, kCostRanking}},

        {"BuyItem", shop + "exp buy#1 !", {kBuyItem}, {kItemShops}},
        {"BuyTicket", shop + "ruchangquan goumai_01#0 !", {kBuyTicket}, {kTicketShop}},
        {"BuyStamina", shop + "tiligoumai !", {kBuyEnergy}, {}, edit([](Player& me) { me.spendStamina(5); })},
        {"BuyBagRoom", shop + "beibaokuochong !", {kBuyPackageSize}},
        {"BuyFriendRoom", "!", {kBuyFriendSize}, {}, offerFriendRoom},
        {"BuyCrystals", "zhuye_shouchong shop goumai_01#1 ~2", {}, {kCrystalShop, kPlayerInfo, kVipInfo}},
        {"VipPackage", rewards + "item_take_30 #1 !", {kBuyVipPackage}},
        {"MonthCard",
         "kuaijie_huanshou kuaijie_shouye zhuye_yueka reward",
         {kClaimMonthCard},
         {kMonthCardInfo},
         edit(hasMonthCard)},

        {"SummonEvent", event + "0 diamond_callBack ~3", {kSummonEventDraw}, {kSummonEventInfo}},
        {"Egg", event + "1 PratiaEgg ~3", {kSmashEgg}, {kEggInfo}},
        {"FortuneCat", event + "2 onClickLucky ~5", {kFortuneCatPlay}, {kFortuneCatInfo}},
        {"RechargeReward", event + "3 lingjiang_lingqu", {kClaimCumulativeRecharge}, {kCumulativeRechargeInfo}},
        {"RankReward",
         event + "4 showActivityDec lingjiang_lingqu",
         {kClaimCostRankReward},
         {kCostRankRewardInfo},
         hasSpentBySaturday},
        {"DailySpending", event + "5 item_receive", {kClaimDailyPay}, {kDailyPayInfo}, edit(hasSpent)},
        {"DailyRecharge", event + "6 item_receive", {kClaimDailyRecharge}, {kDailyRechargeInfo}, edit(hasRecharged)},
    };
}

} // namespace

// The deeds come first, so front() is the first deed, or the first piece of news in a row without
// deeds. Callers use it as a seed, which means that reordering a row changes its random course.
std::vector<int> Scenario::commands() const {
    std::vector<int> all = deeds;
    all.insert(all.end(), news.begin(), news.end());
    return all;
}

std::unique_ptr<Sitting> Scenario::sitDown() const {
    // The seed depends on the row alone, so two sittings of one scenario begin alike and can be
    // compared.
    auto game = std::make_unique<Sitting>(start == NewAccount ? Sitting::Account::Newcomer : Sitting::Account::Veteran,
                                          commands().front());
    // The other rows log in within their own scripts and are left at the very beginning. Here the
    // bulletins are confirmed as well, since a script for the home page does not expect them in
    // its way.
    if (start == Home) {
        game->logIn();
        game->rest();
        perform(*game, "gonggao_queren");
    }
    // This has to come after the login. Otherwise its requests would count as the scenario's own:
    // a test that waits for a command would stop at the first step, and one that checks for
    // missing messages would find them already there.
    game->wire.sent.clear();
    game->wire.requested.clear();
    return game;
}

const std::vector<Scenario>& scenarios() {
    // Built at the first call and never changed afterwards, so references and pointers to its rows
    // stay valid until the program ends.
    static const std::vector<Scenario> all = makeScenarios();
    return all;
}

const Scenario& scenario(const std::string& name) {
    // The name has to be in the table, because the result of the search is used without a check.
    return *std::ranges::find(scenarios(), name, &Scenario::name);
}

} // namespace soak
