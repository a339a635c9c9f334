#pragma once

#include "widgets/Screen.h"

/// The popup that tells how an achievement is earned and what it is worth.
class AchievementCnt_Layer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/achievement_02.ccbi", "simple_tip"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    void setHelpCnt(const std::string& title, const std::string& content, int points);

private:
    void close();

    eng::Ref<eng::Label> title_, content_, points_;
    eng::Ref<eng::Button> close_;
};
using AchievementCnt_Layer_Loader = eng::LoaderOf<AchievementCnt_Layer>;

class AchievementCnt : public ScreenHost<AchievementCnt_Layer, AchievementCnt> {
public:
    [[nodiscard]] AchievementCnt_Layer* getCntNode() const { return layer(); }
};
