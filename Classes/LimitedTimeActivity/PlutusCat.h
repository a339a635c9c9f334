#pragma once

#include "widgets/ScreenFrame.h"

class JsonView;
class Reply;

/// The fortune cat: takes a price in crystals and pays back what the server decides, at a higher price each time.
class PlutusCatLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/PlutusCat.ccbi", "PlutusCat"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    /// Whether the counter is still rolling up to the last win.
    [[nodiscard]] bool isRolling() const { return isScheduled(&PlutusCatLayer::rollCounter); }

private:
    void onClostClick();
    void showActivityDec();
    void onClickLucky();
    void rec_3007(const Reply& reply);
    void rec_3002(const Reply& reply);
    void showStakes(const JsonView& event);
    void resetCounter();
    void rollCounter();
    void showCounter();

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::Label> highestWin_, priceLabel_, crystals_, period_, timeLeft_;
    /// The ones come first.
    std::array<eng::Ref<eng::Label>, 5> digits_;
    /// Of the next play: empty until the information has come, and 0 or less after the last one.
    std::optional<int> price_;
    int won_ = 0;
    int shown_ = 0;
    std::string description_;
};
using PlutusCatLoader = eng::LoaderOf<PlutusCatLayer>;
using PlutusCat = ScreenHost<PlutusCatLayer>;
