// How the rows of each list and grid stand, on layouts whose template rows stand between whole points: each list has
// its own rule for what is cut to whole points and where a row stands in its cell.

#include "CData.h"
#include "beibao/packItemLock.h"
#include "buzhen/newXiangQing.h"
#include "engine/layout/LayoutReader.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonFile.h"
#include "maoxian/LevelMapMgr.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Folders.h"
#include "widgets/GridScreen.h"
#include "zhaohuan/zhaohuanManager.h"

namespace {

/// The template members of the screen that is shown, which no row has copied.
class Templates {
public:
    // Keeps only a reference, so the driver must outlive this object.
    explicit Templates(const test::Driver& driver) : driver_(driver) {}

    // Looks the name up among the driver's nodes and passes over those that have a list above
    // them, since these are the copies in its rows. A name without a match throws, so a misspelt
    // member can't pass for a size of zero.
    [[nodiscard]] const eng::Node& operator[](const std::string& name) const {
        const std::vector<eng::Node*> found = driver_.nodes(
            [&](eng::Node& node) {
                if (node.name() != name)
                    return false;
                // Climbs to the root, because a copy may sit at any depth below its list.
                for (const eng::Node* up = node.parent(); up; up = up->parent())
                    if (dynamic_cast<const ListView*>(up))
                        return false;
                return true;
            },
            true);
        if (found.empty())
            throw std::runtime_error("no template " + name);
        // Where several nodes qualify, the last one found counts.
        return *found.back();
    }
    /// From the first member down to the second.
    [[nodiscard]] float drop(const std::string& upper, const std::string& lower) const {
        // Heights grow upwards, so the upper member has the larger y: 500 and 399.5 give a drop of
        // 100.5.
        return (*this)[upper].y() - (*this)[lower].y();
    }
    // From the first member rightwards to the second, positive when they are named in that order.
    [[nodiscard]] float step(const std::string& left, const std::string& right) const {
        return (*this)[right].x() - (*this)[left].x();
    }
    [[nodiscard]] float width(const std::string& name) const { return (*this)[name].width(); }
    [[nodiscard]] float height(const std::string& name) const { return (*this)[name].height(); }

private:
    const test::Driver& driver_;
};

/// A member that stands a little elsewhere than in the pack.
struct Nudge {
    // The name as the layout's "member" entry spells it.
    const char* member;
    eng::Vec2 by;
    /// What the member is scaled by instead.
    std::optional<float> scale = std::nullopt;
};

/// A layout of the pack as an update might bring it, with some members nudged.
class NudgedLayout {
public:
    // Reads the layout through the present search paths, moves the members in its tree and writes
    // the result under the same name to a temporary folder, which is then searched first. Both
    // throws come before the search paths change, because a constructor that throws runs no
    // destructor to put them back.
    NudgedLayout(const std::string& layout, const std::vector<Nudge>& nudges)
        : searchPaths_(eng::files().searchPaths()) {
        const std::string file = "ccb/out_ccb/" + layout + ".ccbi";
        std::optional<Json::Value> root = eng::json::parse(eng::files().read(file).value_or(""));
        if (!root)
            throw std::runtime_error("no layout " + layout);
        for (const Nudge& nudge : nudges)
            if (!nudgeIn(*root, nudge))
                throw std::runtime_error(layout + " has no " + nudge.member);
        folder_.write(file, writeJson(*root));
        std::vector<std::filesystem::path> paths = searchPaths_;
        // The first folder that holds a file wins, so the nudged copy has to stand before the
        // pack.
        paths.insert(paths.begin(), folder_.path());
        eng::files().setSearchPaths(std::move(paths));
        // A layout that was read before would otherwise come from the cache, without its nudges.
        eng::LayoutReader::dropCache();
    }
    ~NudgedLayout() {
        // The paths go back before the folder is deleted, since members are destroyed only after
        // this body has run.
        eng::files().setSearchPaths(searchPaths_);
        // Keeps the nudged layout from turning up in the next case.
        eng::LayoutReader::dropCache();
    }
    // A copy would restore the search paths a second time, perhaps in the middle of another case.
    NudgedLayout(const NudgedLayout&) = delete;
    NudgedLayout& operator=(const NudgedLayout&) = delete;

private:
    // Searches the tree depth first, changes the first node of that name and stops there. It gives
    // false when neither this node nor anything below it matches.
    static bool nudgeIn(Json::Value& node, const Nudge& nudge) {
        if (node.get("member", "").asString() == nudge.member) {
            // The nudge is added to the place the layout gives: a member at (100, 200) moved by
            // kDown ends at (100, 199.5).
            const eng::Vec2 at = eng::json::pair(node["at"]) + nudge.by;
            node["at"] = jsonArray(std::array{at.x, at.y});
            // The scale replaces the one in the layout and is not multiplied with it.
            if (nudge.scale)
                node["scale"] = *nudge.scale;
            return true;
        }
        for (Json::Value& child : node["children"])
            if (nudgeIn(child, nudge))
                return true;
        return false;
    }

    test::TempFolder folder_;
    // The paths as they were before the nudged folder was added, kept for the destructor.
    std::vector<std::filesystem::path> searchPaths_;
};

/// Two template rows, or the three sample cells of a grid: the first, its right neighbour and the one below it.
struct Samples {
    // Only referred to, so the templates must live as long as the rule is at work.
    const Templates& t;
    const char* first;
    const char* below;
    // Null for a list. Its rule must then leave columnPitch and columnGap alone, because they
    // would build a string from the null pointer.
    const char* right = nullptr;

    [[nodiscard]] float width() const { return t.width(first); }
    [[nodiscard]] float height() const { return t.height(first); }
    // From one row to the next, the gap included: with rows 90 high and a gap of 10.5 it is 100.5.
    [[nodiscard]] float pitch() const { return t.drop(first, below); }
    // What the pitch leaves beside the row itself, not yet cut: 100.5 less 90 is 10.5.
    [[nodiscard]] float gap() const { return pitch() - height(); }
    [[nodiscard]] float columnPitch() const { return t.step(first, right); }
    [[nodiscard]] float columnGap() const { return columnPitch() - width(); }
};

// What a rule expects of the first cell and the row in it. The checks compare these floats
// exactly, with no tolerance, so a rule has to cut just where the list does.
struct Geometry {
    eng::Size cell;
    /// Where a row stands above the foot of its cell.
    float rowY;
    /// How far right of a grid's first column the second column's cell stands.
    float columnStep = 0;
};

// One screen to open and the rule that its cells must follow. The sample names are looked up on
// the opened screen, so the rule works on measured sizes rather than on numbers written down here.
struct ScreenCase {
    const char* screen;
    std::function<void()> opener;
    // Relative to ccb/out_ccb and without the file ending, as NudgedLayout expects it.
    const char* layout;
    std::vector<Nudge> nudges;
    const char* first;
    const char* below;
    // Set for grids alone; with null the check of the second column is skipped.
    const char* right;
    std::function<Geometry(const Samples&)> rule;
    /// The screen shows no row here, and only its cells' size is checked.
    bool rowless = false;
};

// Half a point is enough to tell the rules apart: it turns a whole pitch of 100 into 100.5, which
// a list that cuts shows as 100 and one that doesn't as 100.5.
constexpr eng::Vec2 kDown{0, -0.5F};
constexpr eng::Vec2 kRight{0.5F, 0};

class RowGeometry : public test::ScreenTest {
protected:
    // The chapter and the pet are selected before any opener runs. Taking the first pet needs a
    // player who owns at least one.
    RowGeometry() {
        playAtHome();
        levelMap().setSelectZhangJie(101);
        gameData().setSelectItem(hub().pets().at(0));
    }

    // Opens the screen on its nudged layout, has the rule work out the geometry from the template
    // members, and compares that with the first cell and row of the shown list. A failed ASSERT
    // leaves only this function, so the loops below go on to their next screen.
    void check(const ScreenCase& screen) {
        SCOPED_TRACE(screen.screen);
        // Must be in place before the opener runs, because that is when the screen reads its
        // layout. It stays until the end of the check.
        const NudgedLayout layout(screen.layout, screen.nudges);
        screen.opener();
        settleDown();
        const Templates templates(*this);
        const Geometry expected = screen.rule({templates, screen.first, screen.below, screen.right});
        const ListView* list = shown<ListView>();
        ASSERT_TRUE(list);
        const eng::TableCell* cell = list->table()->cellAt(0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->width(), expected.cell.width);
        EXPECT_EQ(cell->height(), expected.cell.height);
        if (screen.rowless)
            return;
        const eng::Node* row = list->rowAt(0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->y(), expected.rowY);
        // The second column is measured from the first within the row, so the row's own place
        // doesn't matter.
        if (screen.right) {
            ASSERT_GE(row->children().size(), 2U);
            EXPECT_EQ(row->children().at(1)->x() - row->children().at(0)->x(), expected.columnStep);
        }
    }
};

TEST_F(RowGeometry, EachListCutsWhatItsRulesCutAndStandsItsRowsWhereTheySay) {
    // Wraps a hub method so that it is called when the case is checked, not while the table is
    // being built.
    const auto hubOpens = [](void (HubNavigation::*opener)()) { return [opener] { (hub().*opener)(); }; };
    // The row stands on the gap under it, cut to whole points; or at the foot of its cell.
    const auto onWholeGap = [](const Samples& s) {
        // With rows 90 high and a pitch of 100.5 the gap of 10.5 becomes 10, so the cell is 100
        // high and the row stands at 10.
        const float gap = std::trunc(s.gap());
        return Geometry{{s.width(), s.height() + gap}, gap};
    };
    // Nothing is cut here: the same row gives a cell 100.5 high and stands at 0.
    const auto atFoot = [](const Samples& s) { return Geometry{{s.width(), s.pitch()}, 0}; };
    const ScreenCase lists[] = {
        {"friends",
         hubOpens(&HubNavigation::openHaoyou),
         "shejiao_haoyou",
         {{"bg02", kDown}},
         "bg01",
         "bg02",
         nullptr,
         onWholeGap},
        {"requests",
         hubOpens(&HubNavigation::openHaoyouQingqiu),
         "shejiao_qingqiu",
         {{"bg02", kDown}},
         "bg01",
         "bg02",
         nullptr,
         onWholeGap},
        {"system mail",
         hubOpens(&HubNavigation::openSysMail),
         "mail_system1",
         {{"background_02", kDown}},
         "background_01",
         "background_02",
         nullptr,
         atFoot},
        {"friend mail",
         hubOpens(&HubNavigation::openFriendMail),
         "mail_friend1",
         {{"background_02", kDown}},
         "background_01",
         "background_02",
         nullptr,
         atFoot,
         true},
        {"reinforcements",
         [] {
             // The selection comes first, so that it already holds when the call is made.
             levelMap().setSelectZhanYi(10101);
             LevelMapMgr::send_employInfo();
         },
         "yuanjunxuanzhe",
         {{"bg02", kDown}},
         "bg01",
         "bg02",
         nullptr,
         atFoot},
        {"pet menu",
         hubOpens(&HubNavigation::openHuanShou),
         "huanshou_01",
         {{"caozuo2", kDown}},
         "caozuo1",
         "caozuo2",
         nullptr,
         onWholeGap},
        {"adventure chapters",
         hubOpens(&HubNavigation::openMaoxianZhanchang),
         "guanka_pt01",
         {{"guanka_02", kDown}},
         "guanka_01",
         "guanka_02",
         nullptr,
         onWholeGap},
        {"adventure stages",
         hubOpens(&HubNavigation::openMaoxianPianzhang),
         "guanka_pt02",
         {{"guanka_02", kDown}},
         "guanka_01",
         "guanka_02",
         nullptr,
         onWholeGap},
        {"other menu",
         hubOpens(&HubNavigation::openQita),
         "qita",
         {{"qita_02", kDown}},
         "qita_01",
         "qita_02",
         nullptr,
         [](const Samples& s) {
             // Both sides of the cell are cut: 300.5 by 100.5 becomes 300 by 100.
             return Geometry{{std::trunc(s.width()), std::trunc(s.pitch())}, 0};
         }},
        {"crystal shop",
         hubOpens(&HubNavigation::openShuijinshop),
         "shangdian_02",
         {{"huowu_02", kDown}},
         "huowu_01",
         "huowu_02",
         nullptr,
         [](const Samples& s) {
             // Halfway between height and pitch, so the cell takes in half of the gap: 90 and
             // 100.5 give 95.25.
             return Geometry{{s.width(), (s.height() + s.pitch()) / 2}, 0};
         }},
        {"ticket shop",
         hubOpens(&HubNavigation::openShopTickets),
         "shangdian_03",
         {{"huowu_02", kDown}},
         "huowu_01",
         "huowu_02",
         nullptr,
         atFoot},
        {"shop hub",
         hubOpens(&HubNavigation::openShop),
         "shangdian_01",
         {{"shangdian_02", kDown}},
         "shangdian_01",
         "shangdian_02",
         nullptr,
         atFoot},
        {"achievements",
         hubOpens(&HubNavigation::openAchievementPanel),
         "achievement_01",
         {{"btn_ac04", kDown}},
         "btn_ac01",
         "btn_ac04",
         nullptr,
         [](const Samples& s) {
             // A row holds three buttons, which makes two steps and one width: steps of 200 and
             // buttons 180 wide reach 580.
             const float across = 2 * s.t.step("btn_ac01", "btn_ac02") + s.width();
             return Geometry{{across, s.pitch()}, s.gap()};
         },
         true},
        {"bulletins",
         hubOpens(&HubNavigation::openGonggao),
         "gonggao",
         {{"bulletin_title2", kDown}},
         "bulletin_title1",
         "bulletin_title2",
         nullptr,
         atFoot},
        {"events",
         hubOpens(&HubNavigation::openLimitedTimeActivityPanel),
         "limitedTimeActivity",
         {{"bulletin_title2", kDown}},
         "bulletin_title1",
         "bulletin_title2",
         nullptr,
         atFoot},
        {"spending tiers",
         hubOpens(&HubNavigation::openCostRankingRewardPanel),
         "costRanking_reward",
         {{"lingjiang_02", kDown}},
         "lingjiang_01",
         "lingjiang_02",
         nullptr,
         atFoot},
        {"coin shop",
         hubOpens(&HubNavigation::openshopMoney),
         "shop_money",
         {{"bg2", kDown}},
         "bg1",
         "bg2",
         nullptr,
         atFoot},
        {"daily spending",
         hubOpens(&HubNavigation::openEveryDayPay),
         "everyDayPay",
         {{"bg2", kDown}},
         "bg1",
         "bg2",
         nullptr,
         atFoot},
        {"VIP rewards",
         hubOpens(&HubNavigation::openVIPReward),
         "vipSign",
         {{"bg2", kDown}},
         "bg1",
         "bg2",
         nullptr,
         atFoot},
        {"stage leaders",
         hubOpens(&HubNavigation::openStageRankingPanel),
         "ranking_chapter",
         {{"bg02", kDown}},
         "bg01",
         "bg02",
         nullptr,
         [](const Samples& s) {
             // These cells are 20 points higher than the pitch: 100.5 gives 120.5.
             return Geometry{{s.width(), s.pitch() + 20}, 0};
         },
         true},
        {"miracle exchange",
         [this] {
             // This request has to be settled before the screen is opened.
             zhaohuanManager::send_407();
             settle();
             hub().openZhaohuanqiji();
         },
         "zhaohuan_04",
         {{"ditu_03", kDown}},
         "ditu_02",
         "ditu_03",
         nullptr,
         [](const Samples& s) {
             // The width comes from another member than the row template; only the pitch is taken
             // from the samples.
             return Geometry{{s.t.width("view_rec"), s.pitch()}, 0};
         }},
    };
    for (const ScreenCase& list : lists)
        check(list);
}

TEST_F(RowGeometry, EachGridCutsWhatItsRulesCut) {
    const auto hubOpens = [](void (HubNavigation::*opener)()) { return [opener] { (hub().*opener)(); }; };
    // Rows four pitches and a cell wide, whose cells stand the samples' pitch apart on the gap under them.
    const auto asSampled = [](const Samples& s) {
        // Nothing is cut: cells 100 wide at a pitch of 110.5 make a row of 542, and the second
        // column stands 110.5 from the first.
        return Geometry{{4 * s.columnPitch() + s.width(), s.pitch()}, s.gap(), s.columnPitch()};
    };
    // Whole gaps, across and down, and rows that many of them wide beside the five cells.
    const auto wholeGaps = [](int gapsInRow, bool onSampleGap) {
        // Cells 100 wide with a gap of 10.5 stand 110 apart, and a row is 540 wide with four gaps
        // or 550 with five. Downwards, a gap of 10.5 adds 10 to the cell in either case, while the
        // row stands at 10.5 with onSampleGap and at 10 without it. The inner rule copies both
        // arguments, as it outlives this call.
        return [=](const Samples& s) {
            const float across = std::trunc(s.columnGap());
            const float down = std::trunc(s.gap());
            return Geometry{{5 * s.width() + static_cast<float>(gapsInRow) * across, s.height() + down},
                            onSampleGap ? s.gap() : down,
                            s.width() + across};
        };
    };
    // Moves the right neighbour across and the lower cell down, so that neither gap is left whole
    // by the nudge.
    const auto nudged = [](const char* right, const char* below) {
        return std::vector<Nudge>{{right, kRight}, {below, kDown}};
    };
    const ScreenCase grids[] = {
        {"enhancement base", hubOpens(&HubNavigation::openqh_beibao), "qianghua_01", nudged("choose01", "choose05"),
         "choose00", "choose05", "choose01", wholeGaps(4, false)},
        {"enhancement materials", hubOpens(&HubNavigation::openXuanzeBeibao), "qianghua_05",
         nudged("choose01", "choose05"), "choose00", "choose05", "choose01", wholeGaps(4, false)},
        {"evolution", hubOpens(&HubNavigation::openjh_beibao), "jinhua_01", nudged("grid01", "grid05"), "grid00",
         "grid05", "grid01", wholeGaps(5, true)},
        {"selling", hubOpens(&HubNavigation::openChushou), "chushou", nudged("micon02", "micon06"), "micon01",
         "micon06", "micon02", wholeGaps(5, true)},
        {"bag", hubOpens(&HubNavigation::openPackage), "beibao_01", nudged("item_02", "item_03"), "item_01", "item_03",
         "item_02", asSampled},
        {"collection book", hubOpens(&HubNavigation::openTujian), "tujian", nudged("choose01", "choose05"), "choose00",
         "choose05", "choose01", asSampled},
    };
    for (const ScreenCase& grid : grids)
        check(grid);
}

TEST_F(RowGeometry, AGridColumnReachesAsFarAsItsRulesSayWhereItsSampleIsScaled) {
    // One touch on the first cell of a grid whose sample is scaled to half, and whether it should
    // open anything.
    struct Reach {
        const char* screen;
        void (HubNavigation::*opener)();
        const char* layout;
        const char* sample;
        // Pressed for a while instead of tapped.
        bool held;
        /// Right of the sample's place, which is drawn half as wide as it is.
        float x;
        bool answered;
    };
    // A quarter of the width lies within the half that is drawn, three quarters lie beyond it. The
    // bag and the collection book answer only the former to a tap, while the selling grid answers
    // a hold even at three quarters.
    const Reach cases[] = {
        {"bag", &HubNavigation::openPackage, "beibao_01", "item_01", false, 0.25F, true},
        {"bag", &HubNavigation::openPackage, "beibao_01", "item_01", false, 0.75F, false},
        {"collection book", &HubNavigation::openTujian, "tujian", "choose00", false, 0.25F, true},
        {"collection book", &HubNavigation::openTujian, "tujian", "choose00", false, 0.75F, false},
        {"selling", &HubNavigation::openChushou, "chushou", "micon01", true, 0.75F, true},
    };
    for (const Reach& reach : cases) {
        SCOPED_TRACE(fmt::format("{} {} at {}", reach.screen, reach.held ? "held" : "tapped", reach.x));
        // A nudge of nothing leaves the sample in place, so only its scale differs from the pack.
        const NudgedLayout layout(reach.layout, {{reach.sample, {0, 0}, 0.5F}});
        open(reach.opener);
        const eng::Node* cell = shown<GridScreen>()->cellAt(0);
        ASSERT_TRUE(cell);
        // The width read here is the unscaled one: a sample 100 wide is drawn 50 wide, and the
        // touches fall at 25 and 75.
        const eng::Vec2 point = cell->toWindow({Templates(*this).width(reach.sample) * reach.x, 20});
        if (reach.held)
            hold(point, 0.6);
        else
            tapAt(point);
        settle();
        // Either layer counts as an answer, since the screens differ in what they open.
        EXPECT_EQ(shown<packItemLockLayer>() || shown<newXiangQingLayer>(), reach.answered);
        // The details stand above the screen, which the next opening does not take with it.
        if (auto* details = shown<newXiangQingLayer>())
            details->removeFromParent();
    }
}

} // namespace
