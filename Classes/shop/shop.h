/*
 * Declares the crystal shop's list layer. The list gets its rows through rowCount and fillRow; the
 * const helpers build a row from the templates and packages_, while the reply handlers bring new
 * data and have the rows drawn again.
 */
#pragma once

#include "base/Json.h"
#include "shop/VipProgress.h"
#include "widgets/ListScreen.h"

class Reply;

/// The crystal shop: the monthly card and the packages of the host's store, under the player's VIP progress.
class shopLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shangdian_02.ccbi", "shangdian_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void openVIPPackage();
    void openSuperBuy();
    static void send_guomai(int productId);
    void rec_106(const Reply& reply);
    void rec_105();
    void showVIPInfo();
    void createScrollView();

    // The extra row is the monthly card's: six packages give seven rows. Without an array there
    // are no rows, not even the card's.
    int rowCount() override { return packages_.isArray() ? packages_.size() + 1 : 0; }
    void fillRow(Row& row, int index) override;
    void fillMonthCard(Row& row) const;
    void fillPackage(Row& row, int productId) const;
    void addPrice(Row& row, double price, int productId, eng::Vec2 lift = {}) const;
    void addBadge(Row& row, const char* picture) const;
    void addBonusOffer(Row& row) const;

    // The icon, badge and bonus frame are models for the rows' sprites. secondRow_ is only
    // measured, and superBuy_ is shown or hidden in place.
    eng::Ref<eng::Node> secondRow_, icon_, badge_, bonusFrame_, superBuy_;
    eng::Ref<eng::Label> price_, currency_, amount_, amountCaption_, buyCaption_;
    eng::Ref<eng::Label> bonus_, countdown_, cardDescription_, cardDays_;
    eng::Ref<eng::Button> buy_;
    VipProgress vip_;
    /// No array until the server's list has arrived.
    JsonView packages_;
};
using shopLoader = eng::LoaderOf<shopLayer>;
using shop = ScreenHost<shopLayer>;
