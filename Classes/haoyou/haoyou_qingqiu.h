/*
 * Declares the request list screen, whose rows, answer buttons and holds share one index into
 * requests_.
 */
#pragma once

#include "SharedValues.h"
#include "haoyou/PlayerRow.h"
#include "widgets/ListScreen.h"

/// The players who have asked to be friends, each with buttons to accept and to refuse.
class haoyou_qingqiuLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_qingqiu.ccbi", "shejiao_qingqiu"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int rowCount() override { return static_cast<int>(requests_.size()); }
    void fillRow(Row& row, int index) override;
    // No flag for a held finger is needed as in the friend list, since this screen gives a tap no
    // action.
    bool onRowHeld(int index, eng::Vec2 point) override { return playerRow_.openPetAt(point, *requests_.at(index)); }

    void jieshou(int index);
    void jujue(int index);
    void confirm(int index, OpenMode action);

    // Copied on loading. The records are shared with shejiaoManager, so they outlive their removal
    // there.
    std::vector<FriendRef> requests_;
    PlayerRow playerRow_;
    AnswerButtons answers_;
    eng::Ref<eng::Label> count_, capacity_;
    eng::Ref<eng::Node> emptyNote_;
};
using haoyou_qingqiuLoader = eng::LoaderOf<haoyou_qingqiuLayer>;
using haoyou_qingqiu = ScreenHost<haoyou_qingqiuLayer>;
