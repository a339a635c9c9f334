/*
 * Shows the outcome of a won fight and lets the player leave, share or rate. bind() ties the
 * layout's widgets to members, then onLoaded() locks the buttons, fills the loot and starts the
 * counters. The host unlocks the buttons through finishPets() and finishItems(). The figures come
 * from the level map's result data, which is looked up again at each use and not kept in the
 * layer.
 */
#include "battle/result/battleResultLayer.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "battle/Fire.h"
#include "battle/result/CountUp.h"
#include "iosAndandroid.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "widgets/Share.h"

namespace {

constexpr float kSettlementDelay = 0.8F;
constexpr int kUnmetOpacity = 75;

enum LinkType { RatingLink = 1, SocialLink = 2 };

JsonView result() {
    return levelMap().getBattleResultJson();
}

void openLink(const std::string& url, LinkType type) {
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::OpenLink, jsonObject({{"openUrl", url}, {"type", type}}));
}

// With 500 required and 420 earned this gives 80. Experience beyond the requirement gives 0, as
// does a level that has no configuration.
int experienceToNextLevel() {
    const PlayerRecord& player = gameData().playerRecord;
    const levelItemData* level = gameData().getConfigOfLevel(player.level);
    return level ? std::max(level->ExpRequired - player.exp, 0) : 0;
}

} // namespace

void battleResultLayer::bind(eng::Binder& layout) {
    stars_.bind(layout);
    conditions_.bind(layout, "star_require%d");
    loot_.bind(layout);
    layout.member("label_coin", coins_);
    layout.member("label_exp", experience_);
    layout.member("label_next", toNextLevel_);
    layout.member("label_hits", bestCombo_);
    layout.member("exp", bar_);
    layout.member("fanhui", return_);
    layout.member("share", share_);
    layout.member("fans", fans_);
    layout.button("fanhui", this, &battleResultLayer::fanhui);
    layout.button("share", this, &battleResultLayer::share);
    layout.button("fans", this, &battleResultLayer::fans);
}

void battleResultLayer::onLoaded() {
    takeTouches(priority::kScreen);
    // rateGame() sends the command with this number, and its reply comes back to rec_1018().
    listen(cmd::kRatedGame, this, &battleResultLayer::rec_1018);
    // Nothing can be pressed while the loot is still being shown. finishPets() frees the return
    // button, finishItems() the other two.
    for (const auto& button : {return_, share_, fans_})
        button->setEnabled(false);

    loot_.fill(result());
    startCounters();
    // The first three entries say which star conditions were met, in the order of the
    // "star_require" widgets.
    const JsonView met = levelMap().getCurBattleStar();
    conditions_.show({met[0].asInt(), met[1].asInt(), met[2].asInt()}, kUnmetOpacity);
}

void battleResultLayer::startCounters() {
    countUp(coins_, result()["money"].asInt(), kSettlementDelay);
    countUp(experience_, result()["exp"].asInt(), kSettlementDelay);
    countUp(toNextLevel_, experienceToNextLevel(), kSettlementDelay);
    countUp(bestCombo_, PlayerMgr::GetInstance()->getMaxComboNum(), kSettlementDelay);
    experienceBar_.start(bar_, kSettlementDelay);
}

void battleResultLayer::setBattleLayer(Fire* battle, int curStar, int star) {
    // Held weakly, so fanhui() has to test it before it reports back to the fight.
    battle_ = battle;
    stars_.show(curStar, star);
}

void battleResultLayer::finishPets() {
    return_->setEnabled(true);
    if (!result()["OpenPraise"].asString().empty()) {
        // The return button already works, so the layer may be gone when the player answers; hence
        // the weak call. Cancelling does nothing.
        CustomPopTest::show(getConfigOfchinese("PraiseStr"), {}, {getConfigOfchinese("PraiseCancel"), [] {}},
                            {getConfigOfchinese("PraiseSure"), eng::weakCall(this, &battleResultLayer::rateGame)});
    }
}

void battleResultLayer::finishItems() {
    share_->setEnabled(true);
    fans_->setEnabled(true);
    // Zero crystals bring no notice.
    if (const int crystals = result()["gold"].asInt(); crystals > 0)
        showNotice(doChinese("passRewardGold", levelMap().getNameZhangJie(), crystals));
}

void battleResultLayer::fanhui() {
    playClick();
    removeFromParent();
    if (battle_)
        battle_->openBattleResultPoint();
}

void battleResultLayer::share() {
    playClick();
    shareScreen("battleResult");
    sendRequest(cmd::kSharedBattle);
}

void battleResultLayer::fans() {
    playClick();
    openLink(currentHost().settings.socialUrl, SocialLink);
}

void battleResultLayer::rateGame() {
    openLink(result()["OpenPraise"].asString(), RatingLink);
    // Sent as soon as the link has been passed on, without waiting for the host.
    sendBody(cmd::kRatedGame, jsonObject({{"result", 1}}));
}

void battleResultLayer::rec_1018(const Reply& reply) {
    if (reply.ok())
        showNotice(getConfigOfchinese("PraiseRewardResult"));
}
