#pragma once

#include "base/Json.h"
#include "widgets/ListScreen.h"

class Reply;

/// The other players' pets of which one joins the next battle: friends first, then strangers. A tap hires; a hold on
/// the icon shows the species.
class yuanj_mainLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/yuanjunxuanzhe.ccbi", "yuanjunxuanzhe"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct Candidate {
        JsonView entry;
        bool isFriend = false;
    };

    int rowCount() override { return static_cast<int>(candidates_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    bool onRowHeld(int index, eng::Vec2 point) override;
    void fanhui();

    static void send_selectEmployFriend(int friendId);
    void rec_selectEmployFriend(const Reply& reply);

    void onEnterFinished() override;
    void guideToEmployFriend();

    std::vector<Candidate> candidates_;
    /// The first row shows the tutorial's pet as a friend's.
    bool lendsTutorialPet_ = false;
    eng::Ref<eng::Node> icon_, friendMark_;
    eng::Ref<eng::Label> name_, relation_, skill_, pointsCaption_, points_;
};
using yuanj_mainLoader = eng::LoaderOf<yuanj_mainLayer>;
using yuanj_main = ScreenHost<yuanj_mainLayer>;
