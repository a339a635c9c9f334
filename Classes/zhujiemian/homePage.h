#pragma once

#include "net/Message.h"
#include "widgets/Screen.h"

/// The status bar and the bottom menu, which stay above the hub's screens. It fills the player's record from every
/// player-information reply.
class homePageLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhuye.ccbi", "zhuye"};

    static void send_105();

    /// Recount the badges of the pets button and of the summon button.
    void huanshou_cishu();
    void zhaohuan_cishu();

    /// @name The bottom menu
    /// Each but the last saves the edited teams on its way.
    ///@{
    void openshouye();
    void openhuanshou();
    void openzhaohuan();
    void openshangdian();
    void opentujian();
    void openmaoxian();
    void openguild();
    ///@}

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& /*touch*/) override { hideTip(); }
    void onTouchCancelled(const eng::Touch& /*touch*/) override { hideTip(); }

private:
    void rec_105(const Reply& reply);
    void showPlayer();
    void updataTime();
    void showTip();
    void hideTip();

    eng::Ref<eng::Label> name_, id_, level_, vipLevel_, crystals_, coins_;
    eng::Ref<eng::Label> stamina_, countdown_, countdownCaption_;
    eng::Ref<eng::Label> tipLevel_, tipExperience_, tipNeeded_;
    eng::Ref<eng::Sprite> petsBadge_, summonBadge_;
    eng::Ref<eng::Node> experienceBar_, staminaBar_, tipArea_, tip_, bottomMenu_;
};
using homePageLoader = eng::LoaderOf<homePageLayer>;
using homePage = ScreenHost<homePageLayer>;
