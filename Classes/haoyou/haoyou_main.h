#pragma once

#include "haoyou/PlayerRow.h"
#include "widgets/ListScreen.h"

/// The friend list. A tap opens a friend's actions, a hold on the icon their leader's details.
class haoyou_mainLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_haoyou.ccbi", "shejiao_haoyou"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int rowCount() override { return static_cast<int>(friends_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    bool onRowHeld(int index, eng::Vec2 point) override;
    void onFingerMoved() override;

    void haoyou_paixu();
    void friendSort();
    void takeFriends();

    std::vector<FriendRef> friends_;
    PlayerRow playerRow_;
    eng::Ref<eng::Label> age_, ageCaption_, count_, capacity_;
    /// The finger has rested on a row. Until a finger moves again, on this touch or a later one, no tap opens a
    /// friend's actions.
    bool held_ = false;
};
using haoyou_mainLoader = eng::LoaderOf<haoyou_mainLayer>;
using haoyou_main = ScreenHost<haoyou_mainLayer>;
