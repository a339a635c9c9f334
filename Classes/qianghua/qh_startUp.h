#pragma once

#include "net/Message.h"
#include "qianghua/StatPanel.h"
#include "rules/GrowthRules.h"
#include "widgets/Gestures.h"
#include "widgets/ScreenFrame.h"

/// Feeds the pets of CData::materialPets to the selected pet, after showing what that will cost and bring.
class qh_startUpLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qianghua_02.ccbi", "qianghua_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& /*touch*/) override { press_.moved(); }
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& /*touch*/) override { press_.moved(); }

private:
    void onEnterFinished() override { showGuide(); }
    void onExit() override;

    void qianghuaxiangqing();
    void zhuijia();
    [[nodiscard]] int getAddExp() const;
    [[nodiscard]] int cost() const;
    void showReachlv();
    void showSkillUpLVRate();

    /// The slot under a point of the window.
    [[nodiscard]] std::optional<std::size_t> slotAt(eng::Vec2 point) const;
    bool showPetInfo(eng::Vec2 point);
    void addCaiLiao();
    void fanhui();
    /// Before another screen of the enhancement opens: it is to find the base selected, and the food still chosen.
    void handOver();

    void strongBegin();
    void send_403(int baseId);
    void rec_403(const Reply& reply);

    void showGuide();
    void showStrengthen();

    eng::Ref<heroItemData> base_ = selectedPet();
    StatPanel panel_;
    ScreenFrame frame_;
    std::array<eng::Ref<eng::Sprite>, kMostFed> slots_;
    eng::Ref<eng::Label> cost_, gain_, reachedLevel_, skillChance_;
    eng::Ref<eng::Button> start_;
    eng::Ref<eng::Node> content_;
    PressGesture press_{this};
    bool clearOnClose_ = true;
    bool longPressShown_ = false;
};
using qh_startUpLoader = eng::LoaderOf<qh_startUpLayer>;
using qh_startUp = ScreenHost<qh_startUpLayer>;
