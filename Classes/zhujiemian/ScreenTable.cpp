/*
 * Ties each HubScreen value to the function that makes its node, its z-order and its flags, and
 * finds that row on request. The table holds only function pointers and plain values, so no screen
 * is made until a caller uses the maker of the row it got. Heights matter between screens that
 * stand together: the bulletin text at 2 is drawn over the bulletins at 1. A new screen needs a
 * value in the enum, its header among the includes and a row in the table.
 */
#include "zhujiemian/ScreenTable.h"

// The home page
#include "zhujiemian/zhuangtaiLoad.h"

// The bag and the pet details
#include "beibao/ItemPackage.h"
#include "beibao/packItemLock.h"
#include "buzhen/newXiangQing.h"

// The other menu, bulletins and offers
#include "gonggao/BulletinContent.h"
#include "gonggao/gonggao_main.h"
#include "qita/duihuanma.h"
#include "qita/qita.h"
#include "setting/setting.h"
#include "vip/FristRecharge.h"
#include "vip/vipPackage.h"

// Battle results
#include "battle/battleResult.h"
#include "battle/battleResultPoint.h"

// Chapters and stages
#include "huodong/hd_pianzhang.h"
#include "huodong/hd_zhanchang.h"
#include "maoxian/GameLevelsInfo.h"
#include "maoxian/MonsterInfoLook.h"
#include "maoxian/mx_pianzhang.h"
#include "maoxian/mx_zhanchang.h"

// Reinforcements and teams
#include "buzhen/newBianDuiCaoZuo.h"
#include "buzhen/newBianDuiXuanZe.h"
#include "buzhen/newBuZhen.h"
#include "yuanjun/yuanj_main.h"
#include "yuanjun/yuanj_sure.h"

// The competition
#include "competition/CompetitionMain.h"

// The pet menu and enhancement
#include "qianghua/jh_zhuansheng.h"
#include "qianghua/qh_attribute.h"
#include "qianghua/qh_beibao1.h"
#include "qianghua/qh_effect.h"
#include "qianghua/qh_main.h"
#include "qianghua/qh_startUp.h"

// Evolution
#include "jinhua/jh_effect.h"
#include "jinhua/jh_package.h"
#include "jinhua/jh_startup.h"

// Summoning
#include "zhaohuan/ZhaohuanMain.h"
#include "zhaohuan/zhaohuan_effect.h"
#include "zhaohuan/zhaohuan_pt.h"
#include "zhaohuan/zhaohuan_qiji.h"
#include "zhaohuan/zhaohuan_result.h"

// Materials
#include "sucai/StuffInfo.h"
#include "sucai/sucai.h"

// The collection book
#include "tujian/CollectPetPackage.h"

// Selling
#include "chushou/cs_main.h"

// Friends
#include "haoyou/haoyou_caozuo.h"
#include "haoyou/haoyou_main.h"
#include "haoyou/haoyou_qingqiu.h"
#include "haoyou/haoyou_sendMail.h"
#include "haoyou/haoyou_sousuo.h"
#include "haoyou/shejiao_main.h"
#include "haoyou/shejiao_tishi.h"
#include "haoyou/shejiao_yaoqing.h"

// Mail
#include "mail/mailFriend.h"
#include "mail/mailSystem.h"

// Customer service
#include "chat/CGmChatLayer.h"

// Sign-in and tasks
#include "lingqujiangli/SignInPopups.h"
#include "lingqujiangli/VIPReward.h"
#include "lingqujiangli/actionMain.h"

// The older reward hub
#include "lingqujiangli/older/reward_main.h"

// Achievements and leaderboards
#include "achievement/Achievement.h"
#include "achievement/Leaderboard.h"

// Shops
#include "shop/ItemShops.h"
#include "shop/shop.h"
#include "shop/shopMain.h"
#include "shop/shopTickets.h"
#include "shop/shopVIPMonth.h"
#include "shop/superBuy.h"

// Limited-time events
#include "LimitedTimeActivity/CallActivity.h"
#include "LimitedTimeActivity/CostRankReward.h"
#include "LimitedTimeActivity/CumulativeRecharge.h"
#include "LimitedTimeActivity/DailyTargets.h"
#include "LimitedTimeActivity/LimitedTimeActivity.h"
#include "LimitedTimeActivity/PlutusCat.h"
#include "LimitedTimeActivity/ThrowingEgg.h"

#include <algorithm>

namespace {

using enum ScreenRule::Flag;

// Gives the static create() of a screen class the one signature that the table stores, so that
// otherwise unrelated classes fit in the same column. The argument is dropped, so a number meant
// for such a screen never reaches it. A screen that depends on the argument needs a function of
// its own with this signature in its row, as MonsterPreview has with MonsterInfoLook::createFor.
// The class must be fully defined here, because a mere forward declaration shows neither create()
// nor the base class; hence the long list of includes.
template <class Host>
eng::Node* make(int /*argument*/) {
    // The result converts to the base pointer implicitly, so Host must derive from eng::Node, or
    // the row does not compile. A class that declares no create() of its own but inherits one does
    // compile, and its row then makes whatever the inherited function makes.
    return Host::create();
}

// The screen, its maker, its z-order in the hub (where the status bar is at 1), and how it departs from the rule.
const ScreenRule kRules[] = {
    // The home page
    {HubScreen::Home, make<zhuangtaiLoad>, 0, kGuarded},

    // The bag and the pet details
    {HubScreen::Bag, make<ItemPackage>},
    {HubScreen::PetLock, make<packItemLock>},
    {HubScreen::PetDetails, make<newXiangQing>, 1, kOverlay | kUnslotted | kNotCurrent},

    // The other menu, bulletins and offers
    {HubScreen::OtherMenu, make<qita>, 0, kGuarded},
    {HubScreen::Settings, make<setting>},
    {HubScreen::RedeemCode, make<duihuanma>},
    {HubScreen::Bulletins, make<gonggao_main>, 1, kGuarded},
    {HubScreen::BulletinText, make<BulletinContent>, 2, kOverlay},
    {HubScreen::VipPackages, make<vipPackage>},
    {HubScreen::FirstRecharge, make<FristRecharge>, 0, kClick | kPlain},

    // Battle results
    {HubScreen::BattleResult, make<battleResult>, 1},
    {HubScreen::BattleResultPoints, make<battleResultPoint>},

    // Chapters and stages
    {HubScreen::AdventureChapters, make<mx_zhanchang>, 0, kGuarded},
    {HubScreen::AdventureStages, make<mx_pianzhang>},
    {HubScreen::EventChapters, make<hd_zhanchang>, 0, kGuarded},
    {HubScreen::EventStages, make<hd_pianzhang>},
    {HubScreen::StageInfo, make<GameLevelsInfo>, 0, kPlain},
    {HubScreen::MonsterPreview, MonsterInfoLook::createFor, 0, kOverlay | kPlain},

    // Reinforcements and teams
    {HubScreen::Reinforcements, make<yuanj_main>},
    {HubScreen::StartConfirmation, make<yuanj_sure>},
    {HubScreen::TeamEditor, make<newBuZhen>},
    {HubScreen::SlotPicker, make<newBianDuiXuanZe>},
    {HubScreen::PetActions, make<newBianDuiCaoZuo>},

    // The competition
    {HubScreen::Competition, make<CompetitionMain>},

    // The pet menu and enhancement
    {HubScreen::PetMenu, make<qh_main>, 0, kGuarded},
    {HubScreen::EnhancePicker, make<qh_beibao1>},
    {HubScreen::Enhancement, make<qh_startUp>},
    {HubScreen::FeedPicker, make<jh_zhuansheng>},
    {HubScreen::EnhanceEffect, make<qh_effect>, 1},
    {HubScreen::EnhanceResult, make<qh_attribute>},

    // Evolution
    {HubScreen::EvolutionPicker, make<jh_package>},
    {HubScreen::Evolution, make<jh_startup>},
    {HubScreen::EvolutionEffect, make<jh_effect>, 1},

    // Summoning
    {HubScreen::Summon, make<ZhaohuanMain>, 0, kGuarded},
    {HubScreen::SummonEffect, make<zhaohuan_effect>, 1},
    {HubScreen::SummonResult, make<zhaohuan_result>},
    {HubScreen::MiracleExchange, make<zhaohuan_qiji>},
    {HubScreen::PointSummon, make<zhaohuan_pt>},

    // Materials
    {HubScreen::Materials, make<sucai>, 1},
    {HubScreen::MaterialInfo, make<StuffInfo>},

    // The collection book
    {HubScreen::Collection, make<CollectPetPackage>},

    // Selling
    {HubScreen::Selling, make<cs_main>},

    // Friends
    {HubScreen::Social, make<shejiao_main>, 0, kGuarded},
    {HubScreen::SocialConfirmation, make<shejiao_tishi>, 0, kOverlay},
    {HubScreen::Friends, make<haoyou_main>},
    {HubScreen::FriendActions, make<haoyou_caozuo>},
    {HubScreen::WriteMail, make<haoyou_sendMail>},
    {HubScreen::FriendRequests, make<haoyou_qingqiu>},
    {HubScreen::PlayerSearch, make<haoyou_sousuo>},
    {HubScreen::Invitation, make<shejiao_yaoqing>},

    // Mail
    {HubScreen::SystemMail, make<mailSystem>},
    {HubScreen::SystemMailReader, make<mailSystemRead>, 1, kOverlay},
    {HubScreen::FriendMail, make<mailFriend>},
    {HubScreen::FriendMailReader, make<mailFriendRead>, 1, kOverlay},

    // Customer service
    {HubScreen::ServiceChat, make<CGmChatCCBRetainer>, 0, kClick},

    // Sign-in and tasks
    {HubScreen::Activities, make<actionMain>, 1, kGuarded},
    {HubScreen::WeekSignIn, make<weekSignAward>, 2, kUnslotted},
    {HubScreen::MonthSignIn, make<monthSignAward>, 2, kUnslotted | kNotCurrent},
    {HubScreen::VipRewards, make<VIPReward>},

    // The older reward hub
    {HubScreen::OlderRewards, make<reward_main>, 0, kGuarded},

    // Achievements and leaderboards
    {HubScreen::Achievements, make<Achievement>, 0, kClick | kPlain},
    {HubScreen::StageLeaders, make<StageRanking>, 0, kClick | kPlain},
    {HubScreen::HitsLeaders, make<HitsRanking>, 0, kPlain},
    {HubScreen::OtherLeaders, make<OtherRanking>, 0, kPlain},
    {HubScreen::SpendingLeaders, make<CostRanking>, 0, kPlain},

    // Shops
    {HubScreen::Shops, make<shopMain>, 0, kGuarded},
    {HubScreen::CoinShop, make<shopMoney>},
    {HubScreen::ExperienceShop, make<shopExp>},
    {HubScreen::EvolutionShop, make<shopEvolved>},
    {HubScreen::LimitedShop, make<shopLimit>},
    {HubScreen::TicketShop, make<shopTickets>},
    {HubScreen::CrystalShop, make<shop>},
    {HubScreen::MonthCard, make<shopVIPMonth>},
    {HubScreen::SpecialOffer, make<superBuy>},

    // Limited-time events
    {HubScreen::Events, make<LimitedTimeActivity>, 0, kGuarded},
    {HubScreen::SummonEvent, make<CallActivity>, 1, kGuarded},
    {HubScreen::EggSmashing, make<ThrowingEgg>, 1, kGuarded},
    {HubScreen::FortuneCat, make<PlutusCat>, 1, kGuarded},
    {HubScreen::SpendingRankRewards, make<CostRankReward>, 1, kPlain},
    {HubScreen::RechargeRewards, make<CumulativeRecharge>, 1, kPlain},
    {HubScreen::DailySpending, make<EveryDayPay>, 1, kPlain},
    {HubScreen::DailyRecharge, make<EveryDayRecharge>, 1, kPlain},
};

} // namespace

// Searches the rows from the top by kind, so their order is free and need not follow the enum. For
// BulletinText it passes eight rows and stops at the ninth, which has z-order 2 and kOverlay. If a
// kind stood in two rows, the first would win and the second would have no effect. The reference
// points into the constant table, not to a copy, so it stays valid while the program runs, and
// repeated calls for one kind give the same row.
const ScreenRule& ruleOf(HubScreen kind) {
    // The projection makes the search compare only the kind of each row, not the whole rule. The
    // result is used without a test for the end of the table, so the table must have a row for
    // every HubScreen value. Each value has exactly one now; add the row together with the enum
    // value, since the compiler does not report a missing one.
    return *std::ranges::find(kRules, kind, &ScreenRule::kind);
}
