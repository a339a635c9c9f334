/*
 * Runs all four leaderboards with one set of methods. board_ picks a record from a constant table,
 * and that record supplies the command, the texts and the way to open the board. Loading registers
 * the handler for the board's command and then sends it; a good reply replaces entries_ and
 * reloads the list, which fills one row per entry. A tab removes this screen and opens the chosen
 * board through the hub.
 */
#include "achievement/Leaderboard.h"

#include "CData.h"
#include "achievement/GameServicesButton.h"
#include "net/Requests.h"
#include "widgets/Digits.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kPodium = 3;
constexpr float kRowGap = 20;
/// A row stands this high in its cell, and reaches into the one above.
constexpr float kRowY = 50;
constexpr int kFewestTabs = 2;
constexpr int kMostTabs = 4;
constexpr eng::Vec2 kRankLift{0, 5};
constexpr float kRankScale = 0.7F;
constexpr float kRankWidth = 58;

struct BoardSettings {
    int command;
    const char* description;
    // A function and not a text, so that the table can be constexpr and the words are looked up
    // when a row is filled.
    std::string (*caption)();
    GameServicesPage::Id servicesPage;
    void (HubNavigation::*open)();
};

std::string stagesCaption() {
    return getConfigOfchinese("ranking_chapter");
}

std::string hitsCaption() {
    return getConfigOfchinese("ranking_hits");
}

std::string crystalsCaption() {
    return getLanguageDec("zhanyi_shuijing");
}

const BoardSettings& settingsOf(Board board) {
    using enum GameServicesPage::Id;
    // The records stand in the order of Board, whose value is the index. Hits and Other send the
    // same command.
    static constexpr std::array<BoardSettings, 4> kBoards{{
        {cmd::kStageRanking, "rankingChapter", stagesCaption, Stages, &HubNavigation::openStageRankingPanel},
        {cmd::kHitsRanking, "rankingHits", hitsCaption, Hits, &HubNavigation::openHitsRankingPanel},
        {cmd::kHitsRanking, "otherRanking", hitsCaption, Hits, &HubNavigation::openOtherRankingPanel},
        {cmd::kCostRanking, "costRanking", crystalsCaption, Hits, &HubNavigation::openCostRankingPanel},
    }};
    return kBoards.at(static_cast<std::size_t>(board));
}

} // namespace

/// The handlers of the tabs. A layout has some of them.
const std::array<std::pair<const char*, void (Leaderboard::*)()>, 5> Leaderboard::kTabs{{
    {"chapter", &Leaderboard::openStageRanking},
    {"hitsBtn_callBack", &Leaderboard::openHitsRanking},
    {"hitsTab_callBack", &Leaderboard::openHitsRanking},
    {"otherTab_callBack", &Leaderboard::openOtherRanking},
    {"costTab_callBack", &Leaderboard::openCostRanking},
}};

namespace {

// Places arrive counted from 0 and are shown from 1, so an index of 0 becomes rank 1. The clamp
// lifts a negative index to 0 and holds the largest one down, so that adding 1 cannot overflow.
sRankingData readEntry(const JsonView& entry) {
    return {.nickname = entry["nickname"].asString(),
            .id = entry["id"].asInt(),
            .count = entry["count"].asInt(),
            .rank = std::clamp(entry["index"].asInt(), 0, std::numeric_limits<int>::max() - 1) + 1,
            .pet = zhujiemian::createPetData(entry["petInfo"])};
}

} // namespace

void Leaderboard::bind(eng::Binder& layout) {
    bindList(layout, "bg01", nullptr);
    layout.member("bg02", nextRow_);
    layout.member("ownGlow", ownGlow_);
    layout.member("rank_01", icon_);
    layout.member("label_name", name_);
    layout.member("label_lvStr", caption_);
    layout.member("label_chapter", count_);
    layout.member("label_ranking", rank_);
    layout.member("friend", addFriend_);
    layout.member("tabBtnNode", tabBars_[0]);
    layout.member("tabBtnNode1", tabBars_[1]);
    layout.member("tabBtnNode2", tabBars_[2]);

    for (const auto& [handler, open] : kTabs)
        layout.optionalButton(handler, this, open);
    layout.optionalButton("showActivityDec", this, &Leaderboard::showActivityDec);
    bindGameServicesButton(layout, this, settingsOf(board_).servicesPage);
}

void Leaderboard::onLoaded() {
    const BoardSettings& settings = settingsOf(board_);
    // The pitch is the distance between the layout's two sample rows plus a gap: at heights 400
    // and 280, 120 + 20 = 140.
    showList(settings.description,
             {.spacers = 3, .pitch = templates().firstRow->y() - nextRow_->y() + kRowGap, .rowY = kRowY},
             {.listGrowth = 0.5F, .buttonsDrop = 0.5F});
    list()->cutOffAboveFirstRow();
    showTabBar();
    listen(settings.command, this, &Leaderboard::receiveStageRanking);
    requestStageRanking();
}

void Leaderboard::requestStageRanking() const {
    sendAndWait(settingsOf(board_).command);
}

// Shows the bar made for the number of tabs: 3 makes tabBars_[1] visible and hides the other two.
// With 2 or fewer, or more than 4, the bars stay as the layout has them.
void Leaderboard::showTabBar() {
    const int tabs = board_ == Board::Other ? kMostTabs : gameData().getRankingNum();
    if (tabs <= kFewestTabs || tabs > kMostTabs)
        return;
    for (int bar = 0; bar < std::ssize(tabBars_); ++bar)
        tabBars_[bar]->setVisible(bar + kFewestTabs == tabs);
}

void Leaderboard::openBoard(Board board) {
    playClick();
    removeFromParent();
    (hub().*settingsOf(board).open)();
}

void Leaderboard::showActivityDec() {
    playClick();
    hub().openCostRankingRewardPanel();
}

void Leaderboard::addFriend(int playerId) {
    playClick();
    // Sent without waiting, as this screen listens for no reply to it.
    sendRequest(cmd::kAddFriend, {{"friendId", playerId}});
}

void Leaderboard::receiveStageRanking(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    // A failed reply has returned by now, so the old entries go only when a good one replaces
    // them.
    entries_.clear();
    for (const JsonView& entry : reply.data())
        entries_.push_back(readEntry(entry));
    list()->reload();
}

void Leaderboard::fillRow(Row& row, int index) {
    const sRankingData& entry = entries_.at(index);
    // An entry whose pet has chaid 0 is an empty place: its row gets a background and no name,
    // count or button.
    const bool filled = entry.pet->chaid != 0;
    const bool own = entry.id == gameData().getCharactorId();
    if (filled && own)
        row.sprite(ownGlow_, "ccbResources/out_ui/ranking_02c.png");
    row.background(index < kPodium ? "ccbResources/out_ui/ranking_02a.png" : "ccbResources/out_ui/ranking_02b.png");
    if (!filled)
        return;

    row.icon(icon_)->setData(entry.pet);
    row.label(name_, entry.nickname);
    row.label(caption_, settingsOf(board_).caption())->setColor(count_->color());
    row.label(count_, entry.count);
    showRank(row, entry.rank);

    constexpr const char* kDimmed = "ccbResources/out_ui/ranking_03ab.png";
    auto* button = row.add(eng::Button::create("ccbResources/out_ui/ranking_03a.png", kDimmed, kDimmed), addFriend_);
    // The id is copied because entry refers into entries_, which the next reply clears.
    button->onTap(this, [this, id = entry.id] { addFriend(id); });
    button->setEnabled(!own);
}

void Leaderboard::showRank(Row& row, int rank) const {
    auto* digits = row.add(hitDigits(rank), rank_);
    digits->moveBy(kRankLift);
    digits->setColor(rank_->color());
    // Long ranks shrink to fit: digits 116 wide are scaled by 58 / 116 = 0.5, while digits 60 wide
    // would allow 0.97 and stay at 0.7.
    digits->setScale(std::min(kRankScale, kRankWidth / digits->width()));
}
