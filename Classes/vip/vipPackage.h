#pragma once

#include "widgets/ListScreen.h"

class Reply;

/// The packages of the VIP levels that are still to be reached or claimed.
class vipPackageLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/vip_package.ccbi", "vip_package"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct ShownLevel {
        int level;
        bool claimable;
    };

    void fanhui();
    void refreshVIPInfo();
    void sureVIPInfo();
    void rec_refreshVIPInfo(const Reply& reply);
    void rec_vipInfo(const Reply& reply);
    void readLevels();
    [[nodiscard]] const ShownLevel& getShowLevel(int index) const { return levels_.at(index); }

    int rowCount() override { return static_cast<int>(levels_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;

    eng::Ref<eng::Node> claimMark_;
    eng::Ref<eng::Label> level_, missingCaption_, missing_, claimCaption_, bought_;
    std::vector<ShownLevel> levels_;
    /// The crystals that the player had bought when the screen opened.
    int have_ = 0;
    int touchedLevel_ = 0;
};
using vipPackageLoader = eng::LoaderOf<vipPackageLayer>;
using vipPackage = ScreenHost<vipPackageLayer>;
