#pragma once

#include "engine/ui/Button.h"
#include "widgets/Screen.h"

/// The contest's front page. Contests are not open yet: no screen leads here, and its figures come from no server.
class CompetitionMainLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/competition_main.ccbi", "competition_main"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();

    eng::Ref<eng::Node> scenery_, icon_;
    std::array<eng::Ref<eng::Button>, 3> contests_;
    eng::Ref<eng::Label> prestige_, exploits_, rank_, time_;
};
using CompetitionMainLoader = eng::LoaderOf<CompetitionMainLayer>;
using CompetitionMain = ScreenHost<CompetitionMainLayer>;
