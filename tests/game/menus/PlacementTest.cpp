#include "CData.h"
#include "LimitedTimeActivity/PlutusCat.h"
#include "help/HelpCnt.h"
#include "help/HelpIndex.h"
#include "tests/game/ScreenTest.h"

namespace {

/// Where the blocks of a screen stand once it has loaded, in a window of the design's size and in one 100 points
/// taller.
class Placement : public test::ScreenTest {
public:
    struct Block {
        /// Empty for what holds the blocks.
        const char* member;
        /// In the window of the design's size, where the layout says.
        std::optional<float> y;
        /// How much lower it stands in the taller window than in the other, and how much taller it is there.
        float drop;
        float growth = 0;
    };
    struct Case {
        const char* screen;
        /// Opens the screen from the home page, and gives what holds its blocks.
        std::function<eng::Node*(Placement&)> open;
        std::vector<Block> blocks;
    };

    /// The y and the height of each block.
    std::vector<std::pair<float, float>> measure(const Case& screen, eng::Size window) {
        windowPixels = window;
        playAtHome();
        const eng::Node* root = screen.open(*this);
        std::vector<std::pair<float, float>> found;
        for (const Block& block : screen.blocks) {
            const eng::Node* node = *block.member ? root->find(block.member) : root;
            if (!node)
                throw test::Stuck(fmt::format("{} has no {}", screen.screen, block.member));
            found.emplace_back(node->y(), node->height());
        }
        return found;
    }

    eng::Node* openFromHub(void (HubNavigation::*opener)()) {
        open(opener);
        return hub().currentScreen();
    }
};

TEST_F(Placement, EachScreenMovesItsBlocksAsItsLayoutAsks) {
    const auto fromHub = [](void (HubNavigation::*opener)()) {
        return [opener](Placement& test) { return test.openFromHub(opener); };
    };
    const Case cases[] = {
        {"friends",
         fromHub(&HubNavigation::openHaoyou),
         {{"view_rec", 242, 100, 100}, {"node_func", 0, 100}, {"node_showCount", 196, 100}}},
        {"requests",
         fromHub(&HubNavigation::openHaoyouQingqiu),
         {{"view_rec", 277 - 35, 100 - 35},
          {"node_func", 0, 50},
          {"node_showCount", 196, 100},
          {"node_shouming", 70, 100}}},
        {"VIP packages",
         fromHub(&HubNavigation::openVIPPackage),
         {{"view_rec", 242, 100}, {"node_func", 0, 100}, {"node_shouming", 70, 100}}},
        {"shops",
         fromHub(&HubNavigation::openShop),
         {{"view_rec", 152 - 20, 100 - 20}, {"node_func", -20, 100 - 20}, {"node_shouming", 70, 100}}},
        {"leaderboard",
         fromHub(&HubNavigation::openStageRankingPanel),
         {{"view_rec", 152 - 42, 100, 50}, {"node_func", 0, 50}, {"node_shouming", 70, 100}}},
        {"ticket shop",
         fromHub(&HubNavigation::openShopTickets),
         {{"view_rec", 152, 100}, {"node_func", 0, 100}, {"node_shouming", 70, 100}}},
        {"achievements",
         fromHub(&HubNavigation::openAchievementPanel),
         {{"view_rec", 212 - 10, 100 - 10, 100.0F / 3},
          {"node_func", 0, 50},
          {"node_showCount", 0, 0},
          {"node_shouming", 70, 100}}},
        // The whole layer goes down, its middle back up by half inside it, and the description line with the layer.
        {"fortune cat",
         [](Placement& test) {
             test.open(&HubNavigation::openPlutusCat);
             return static_cast<eng::Node*>(test.shown<PlutusCatLayer>());
         },
         {{"", 0, 100}, {"rootNode", 0, -50}, {"node_shuoming", 70, 0}}},
        {"level rewards",
         [](Placement& test) {
             hub().openJl_main();
             test.tap("lingjiang_shengji");
             test.settle();
             return hub().currentScreen();
         },
         {{"view_rect", 152, 100}, {"node_func", 0, 100}, {"node_shuoming", 70, 100}}},
        {"food picker",
         [](Placement& test) {
             gameData().setSelectItem(hub().pets().front().get());
             return test.openFromHub(&HubNavigation::openXuanzeBeibao);
         },
         {{"view_rec", 282, 90, 100}, {"node_sell", 0, 90}, {"node_func", 0, 100}, {"node_shouming", 70, 100}}},
        {"help",
         [](Placement& test) {
             test.tap("helpClick");
             return static_cast<eng::Node*>(test.shown<HelpIndexLayer>());
         },
         {{"node_func", 480, 50}, {"view_rec", 134, 50}, {"colorLayer", 0, 100, 100}}},
        {"help page",
         [](Placement& test) {
             test.tap("helpClick");
             test.tapText("How to play");
             return static_cast<eng::Node*>(test.shown<HelpCntgLayer>());
         },
         {{"colorLayer", 0, 100, 100}, {"label_title", {}, 0}, {"button_1", {}, 0}}},
    };
    for (const Case& screen : cases) {
        const auto designed = measure(screen, {640, 960});
        const auto tall = measure(screen, {640, 1060});
        for (std::size_t index = 0; index < screen.blocks.size(); ++index) {
            const Block& block = screen.blocks[index];
            const std::string where = fmt::format("{}: {}", screen.screen, *block.member ? block.member : "the layer");
            if (block.y)
                EXPECT_EQ(designed[index].first, *block.y) << where;
            EXPECT_EQ(designed[index].first - tall[index].first, block.drop) << where;
            EXPECT_NEAR(tall[index].second - designed[index].second, block.growth, 0.01) << where;
        }
    }
}

// On a tall window a list that moves down further than it grows leaves room under the title bar, or under the rail of
// the tabs, and a banner fills it: clear of that bar and of the list, which is cut off above its first row so that no
// row scrolls over the banner. Where the room is too small for it, it stays hidden.
TEST_F(Placement, BannersFillTheRoomATallWindowLeavesAboveAList) {
    struct Screen {
        const char* name;
        std::function<void(Placement&)> open;
        /// The foot of what stands above the room, in the points of the banner's parent.
        float top;
    };
    const auto fromHub = [](void (HubNavigation::*opener)()) {
        return [opener](Placement& test) { test.open(opener); };
    };
    const Screen screens[] = {
        {"VIP packages", fromHub(&HubNavigation::openVIPPackage), 798},
        {"shops", fromHub(&HubNavigation::openShop), 798},
        {"ticket shop", fromHub(&HubNavigation::openShopTickets), 798},
        {"requests", fromHub(&HubNavigation::openHaoyouQingqiu), 798},
        {"leaderboard", fromHub(&HubNavigation::openStageRankingPanel), 730},
        {"level rewards",
         [](Placement& test) {
             hub().openJl_main();
             test.tap("lingjiang_shengji");
             test.settle();
         },
         730},
    };
    for (const Screen& screen : screens) {
        for (const eng::Size window : {eng::Size{640, 960}, eng::Size{720, 1280}, eng::Size{540, 1170}}) {
            const std::string where = fmt::format("{} at {}x{}", screen.name, window.width, window.height);
            windowPixels = window;
            playAtHome();
            screen.open(*this);
            const eng::Node* banner = hub().currentScreen()->find("node_band");
            ASSERT_NE(banner, nullptr) << where;
            const ListView* list = shown<ListView>();
            const float rowTop = list->parent()->toWindow({0, list->firstRowTop()}).y;
            if (const eng::Node* row = list->rowAt(0))
                EXPECT_NEAR(row->windowBounds().maxY(), rowTop, 0.01) << where;
            if (window.height * 640 <= window.width * 960) {
                EXPECT_FALSE(banner->isShown()) << where;
                continue;
            }
            ASSERT_TRUE(banner->isShown()) << where;
            const eng::Rect drawn = banner->windowBounds();
            EXPECT_GE(drawn.height, banner->height() / 2) << where;
            EXPECT_LE(drawn.maxY(), banner->parent()->toWindow({0, screen.top}).y) << where;
            EXPECT_GE(drawn.y, rowTop) << where;
            EXPECT_LE(list->windowBounds().maxY(), drawn.y) << where;
        }
    }
}

} // namespace
