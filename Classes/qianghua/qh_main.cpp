/*
 * Shows the pet menu from one table, kEntries, whose order is the order of the rows. fillRow and
 * onRowTapped both look up the row's index there, so a row's texts, emblem and target stay
 * together. Two rows also get a count badge, and the evolution one may start a tutorial hint while
 * it is being filled. The other tutorial pointers come from showGuide, which onEnterFinished
 * calls.
 */
#include "qianghua/qh_main.h"

#include "TextLookup.h"
#include "guide/GuidePointer.h"
#include "widgets/CountBadge.h"
#include "zhujiemian/zhujiemian.h"

namespace {

struct Entry {
    const char* caption;
    /// Names the row's emblem and its second line.
    const char* topic;
    // A plain function pointer: the lambdas in kEntries capture nothing, so they convert to it and
    // the table can be constexpr.
    void (*open)();
};

constexpr std::array<Entry, 6> kEntries{{
    {"text_biandui", "team", [] { hub().openbuzhen(0); }},
    {"text_qianghua", "enhance", [] { hub().openqh_beibao(); }},
    {"text_jinhua", "evolve", [] { hub().openjh_beibao(); }},
    {"text_chushou", "sell", [] { hub().openChushou(); }},
    {"text_beibao", "bag", [] { hub().openPackage(); }},
    {"text_sucai", "materials", [] { hub().openSucai(); }},
}};
// kEvolveRow and kBagRow are positions in kEntries, counted from 0, and must change with its
// order.
constexpr int kEvolveRow = 2;
constexpr int kBagRow = 4;

// Where the tutorial points. The rows hang from the top, so a tall window does not move them.
constexpr eng::Rect kTeamTarget{80, 720, 480, 80};
constexpr eng::Rect kEnhanceTarget{80, 610, 480, 100};
constexpr eng::Rect kEnhanceTipTarget{80, 625, 480, 80};
constexpr eng::Rect kEvolveTarget{80, 500, 480, 100};
constexpr eng::Rect kEvolveHintTarget{80, 530, 480, 80};

} // namespace

void qh_mainLayer::bind(eng::Binder& layout) {
    bindList(layout, "caozuo1", "caozuo2");
    layout.member("label_1", caption_);
    layout.member("hint", hint_);
    layout.member("emblem", emblem_);
    layout.member("cishu_01", badge_);
}

void qh_mainLayer::onLoaded() {
    showList("huanshou_01", {.slideIn = true, .pressable = true, .wholeGap = true});
}

int qh_mainLayer::rowCount() {
    return static_cast<int>(kEntries.size());
}

void qh_mainLayer::fillRow(Row& row, int index) {
    const Entry& entry = kEntries.at(index);
    row.background("ccbResources/out_ui/u_05.png");
    // The topic "sell" gives growth/menu_sell.png here and the text key petMenu_sell below, so a
    // new topic needs both.
    row.sprite(emblem_, formatText("growth/menu_%s.png", entry.topic));
    row.label(caption_, getConfigOfchinese(entry.caption));
    row.label(hint_, getConfigOfchinese(formatText("petMenu_%s", entry.topic)));
    if (index == kEvolveRow)
        show_canEvolutionPetCount(row);
    else if (index == kBagRow)
        show_newPet(row);
}

void qh_mainLayer::show_canEvolutionPetCount(Row& row) const {
    const int count = hub().getCanEvolutionPetCount();
    row.add(countBadge(count), badge_);
    // The hint to evolve comes with the first badge that shows a pet ready for it.
    if (count > 0 && stepDue(21004, 20004))
        triggerToEvolution();
}

void qh_mainLayer::show_newPet(Row& row) const {
    row.add(countBadge(hub().getNewPetCount()), badge_)->setAnchor({0, 0});
}

void qh_mainLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    playClick();
    kEntries.at(index).open();
}

void qh_mainLayer::showGuide() {
    // Ends the pointers of this method for good; the hint of step 21004 starts in
    // show_canEvolutionPetCount and does not pass here.
    if (stepDone(10002))
        return;

    // One pointer at most is shown: the first due step in this order wins.
    if (stepDue(3001, 3000))
        showPointer({.step = 3001, .rect = kTeamTarget}, guideToSetTeam);
    else if (stepDue(9001, 9000))
        showPointer({.step = 9001,
                     .rect = kEnhanceTipTarget,
                     .finger = GuidePointer::Tilted,
                     .tip = GuideTip{{320, 80}, {400, 100}, MaskLayer::Short, {170, 5}, 20}},
                    guideToStrengthen);
    else if (stepDue(9002, 9001))
        showPointer({.step = 9002, .rect = kEnhanceTarget}, guideToStrengthen);
    else if (stepDue(10002, 10001))
        showPointer({.step = 10002, .rect = kEvolveTarget}, guideToEvolution);
}

void qh_mainLayer::triggerToEvolution() {
    showPointer({.step = 21004, .mark = GuidePointer::Unreported, .rect = kEvolveHintTarget}, guideToEvolution);
}

void qh_mainLayer::guideToSetTeam() {
    hub().openbuzhen();
}

// Serves steps 9001 and 9002, which both point at the enhancement row.
void qh_mainLayer::guideToStrengthen() {
    hub().openqh_beibao();
}

void qh_mainLayer::guideToEvolution() {
    hub().openjh_beibao();
}
