#pragma once

#include "widgets/ListScreen.h"

class Reply;

/// The menu of the shops. Its first opening fetches the item shops' lists.
class shopMainLayer : public MainListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shangdian_01.ccbi", "shangdian_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    /// @name Entries that the menu has no row for
    ///@{
    /// Offers more places in the friend list.
    void shangdian_haoyou();
    static void shangdian_shuijing();
    ///@}

private:
    void send_stuffInfo();
    void rec_stuffInfo(const Reply& reply);
    void send_buyFriendSize();
    void rec_buyFriendSize(const Reply& reply);
    /// Settles which entries have a row, and shows them.
    void setShopTypeIndex();

    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;

    eng::Ref<eng::Label> caption_, hint_, lockText_;
    eng::Ref<eng::Node> emblem_, lockBadge_;
    /// The entry in the first row; there are no rows without it.
    std::optional<int> firstEntry_;
    int friendSlotsBefore_ = 0;
};
using shopMainLoader = eng::LoaderOf<shopMainLayer>;
using shopMain = ScreenHost<shopMainLayer>;
