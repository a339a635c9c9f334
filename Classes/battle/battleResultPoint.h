#pragma once

#include "widgets/Gestures.h"
#include "widgets/Screen.h"
#include "widgets/heroItemData.h"

class JsonView;
class Reply;

class battleResultPointLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/yuanjun_01.ccbi", "yuanjun"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& /*touch*/) override { press_.moved(); }
    void onTouchEnded(const eng::Touch& touch) override { press_.ended(touch); }
    void onTouchCancelled(const eng::Touch& /*touch*/) override { press_.moved(); }

private:
    void showOwner(const JsonView& owner);
    void showChoice(bool isFriend);
    void showPetDetails();
    void requestFriend(eng::Button* button);
    void rec_10023(const Reply& reply);
    void dismiss();
    void closeForm();

    eng::Ref<eng::Label> name_, level_, lastLogin_, points_, prompt_;
    eng::Ref<eng::Label> requestCaption_, confirmCaption_, declineCaption_;
    eng::Ref<eng::Button> request_, confirm_, decline_;
    eng::Ref<eng::Node> iconPlace_;
    eng::Ref<heroItemData> pet_;
    PressGesture press_{this};
};

/// The last screen of a won battle: the points that the reinforcement earned, and a friend request to its owner.
/// Closing it ends the battle.
using battleResultPoint = ScreenHost<battleResultPointLayer>;
