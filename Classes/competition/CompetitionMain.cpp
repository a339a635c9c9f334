/*
 * Sets up the contest's front page with fixed values and lets the back button return control to
 * the hub.
 */
#include "competition/CompetitionMain.h"

#include "TextLookup.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr std::size_t kOpenContests = 2;

} // namespace

void CompetitionMainLayer::bind(eng::Binder& layout) {
    layout.member("scenery", scenery_);
    layout.member("m_icon", icon_);
    layout.members("book_contest_%d", contests_);
    layout.member("prestige_value", prestige_);
    layout.member("exploits_value", exploits_);
    layout.member("rank_value", rank_);
    layout.member("activity_time_value", time_);
    layout.button("fanhui", this, &CompetitionMainLayer::fanhui);
}

void CompetitionMainLayer::onLoaded() {
    shiftDown({scenery_});
    addPetIcon(icon_, hub().getTeamInfo().get(1));
    // Of the three contest buttons, indexes 0 and 1 pass the test and can be pressed; index 2 is
    // switched off. Raising kOpenContests to 3 would enable them all.
    for (std::size_t index = 0; index < contests_.size(); ++index)
        contests_[index]->setEnabled(index < kOpenContests);
    prestige_->setNumber(0);
    exploits_->setNumber(0);
    rank_->setText(getConfigOfchinese("contest_unranked"));
    time_->setText(getConfigOfchinese("contest_unscheduled"));
}

void CompetitionMainLayer::fanhui() {
    playClick();
    hub().openzhuangtaiLoad();
}
