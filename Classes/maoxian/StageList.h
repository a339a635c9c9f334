#pragma once

#include "maoxian/MapParts.h"
#include "maoxian/StarSource.h"
#include "widgets/ListScreen.h"

/// What the stage lists of the adventure and of the events are: a row a stage of the selected chapter. A tap on it sets
/// out for its battle, and its button opens the stage's information.
class StageList : public ListScreen {
public:
    void bind(eng::Binder& layout) override;

protected:
    using Stages = std::vector<const tb_zhanyi_ItemData*>;

    /// Where the two lists differ in looks.
    struct Look {
        const char* rowPicture;
        const char* buttonPicture;
        const char* captionMember;
        const char* descriptionKey;
    };

    explicit StageList(const Look& look) : look_(look) {}

    /// Those of the selected chapter, in the table's order.
    static Stages chapterStages();
    /// The stages are shown from the top.
    void showStages(Stages stages);

    [[nodiscard]] const Stages& stages() const { return stages_; }
    [[nodiscard]] const StarSource& progress() const { return progress_; }

    virtual void fanhui() = 0;
    static void openGateInfo(int stage);

private:
    int rowCount() override { return static_cast<int>(stages_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    void showGateStar(Row& row, int count) const;
    void showInfoButton(Row& row, int stage) const;
    [[nodiscard]] ProgressSeal::State stateOf(const tb_zhanyi_ItemData& stage) const;

    Look look_;
    StarSource progress_ = StarSource::selected(StarSource::View::List);
    Stages stages_;
    ProgressSeal seal_;
    std::array<eng::Ref<eng::Node>, 3> stars_;
    eng::Ref<eng::Node> scenery_, boss_, infoButton_;
    eng::Ref<eng::Label> title_, name_, energy_, waves_, infoCaption_;
};
