/*
 * Lists the VIP packages and sends the player's claim. The rows are built from the VIP info in the
 * game data, first from what is there on loading and again when the reply brings newer info. A
 * claim's reply only asks for that info once more, so the list changes through the same path.
 */
#include "vip/vipPackage.h"

#include "CData.h"
#include "net/ReplyLimits.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

void vipPackageLayer::bind(eng::Binder& layout) {
    bindList(layout, "vipPackage_01", "vipPackage_02");
    layout.member("receive_sprite", claimMark_);
    layout.member("receive_str", claimCaption_);
    layout.member("label_level", level_);
    layout.member("label_good_str", missingCaption_);
    layout.member("label_good", missing_);
    layout.member("gold", bought_);
    layout.button("fanhui", this, &vipPackageLayer::fanhui);
}

void vipPackageLayer::onLoaded() {
    listen(cmd::kVipInfo, this, &vipPackageLayer::rec_refreshVIPInfo);
    listen(cmd::kBuyVipPackage, this, &vipPackageLayer::rec_vipInfo);
    have_ = readAmount(gameData().getVipInfo()["gold"]);
    bought_->setNumber(have_);
    // The levels must be there before the list is shown, since rowCount() is their number.
    readLevels();
    showList("vip_package", {.pressable = true, .rowY = 0}, {.listGrowth = 0});
    refreshVIPInfo();
}

void vipPackageLayer::fanhui() {
    playClick();
    hub().openShuijinshop();
}

void vipPackageLayer::refreshVIPInfo() {
    sendRequest(cmd::kVipInfo);
}

// Runs from the box's button and relies on the level that onRowTapped() noted before it opened the
// box.
void vipPackageLayer::sureVIPInfo() {
    sendRequest(cmd::kBuyVipPackage, {{"level", touchedLevel_}});
}

void vipPackageLayer::rec_refreshVIPInfo(const Reply& reply) {
    if (!reply.parsed() || reply.refused())
        return;
    gameData().setVipInfo(reply.data());
    readLevels();
    list()->reload();
}

void vipPackageLayer::rec_vipInfo(const Reply& reply) {
    if (reply.parsed())
        refreshVIPInfo();
}

// Keeps the levels with an unclaimed reward and those above the player's own. At level 3 of 5 with
// a reward open for 2, the list is 2, 4 and 5: levels 1 and 3 are reached and have nothing left to
// claim.
void vipPackageLayer::readLevels() {
    const JsonView vip = gameData().getVipInfo();
    const std::vector<int> unclaimed = vip["reward"].asInts();
    levels_.clear();
    for (int level = 1; level <= gameData().getMaxVIPLevel(); ++level) {
        const bool claimable = std::find(unclaimed.begin(), unclaimed.end(), level) != unclaimed.end();
        if (claimable || level > readCount(vip["level"]))
            levels_.push_back({level, claimable});
    }
}

void vipPackageLayer::fillRow(Row& row, int index) {
    const ShownLevel& shown = getShowLevel(index);
    row.background("ccbResources/out_ui/vip_package.png");
    row.copy(missingCaption_);
    // A level without a package keeps its row, with just the background and the caption, so that
    // row indices still match levels_.
    const tb_vip_package_config* package = gameData().getConfigOfVIPPackage(shown.level);
    if (!package)
        return;
    if (shown.claimable) {
        row.sprite(claimMark_, "ccbResources/out_ui/zhaohuan_shengyu.png");
        row.copy(claimCaption_);
    }
    row.label(level_, shown.level);
    // A package at 500 with 320 bought shows "180"; once enough has been bought it shows "--".
    row.label(missing_, package->gold > have_ ? std::to_string(package->gold - have_) : "--");
}

void vipPackageLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    // Noted because the box answers later, through a callback that is given no level.
    touchedLevel_ = getShowLevel(index).level;
    const tb_vip_package_config* package = gameData().getConfigOfVIPPackage(touchedLevel_);
    if (!package)
        return;
    playClick();
    const std::string title = doChinese("vipPackageTitle", touchedLevel_);
    const std::string contents = getLanguageDec(package->describe);
    // While crystals are missing, the box says how many and its button does no more than close it.
    // Otherwise its button sends the claim.
    if (package->gold > have_)
        showNotice(doChinese("vipPackageNeedGold", package->gold - have_) + contents, {}, title);
    else
        CustomPopTest::show(getConfigOfchinese("vipPackageRec") + contents, title,
                            {getConfigOfchinese("reward_rec"), eng::weakCall(this, &vipPackageLayer::sureVIPInfo)});
}
