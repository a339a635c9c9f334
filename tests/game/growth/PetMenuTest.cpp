/*
 * Checks the pet menu that opens over the home page: where its rows lead, when their count badges
 * appear and how they are anchored, and which guide steps opening it completes. Each test first
 * changes the player's pets or guide steps, then opens the menu, because the checks are on what
 * the menu shows once opened. Badges are read from the scene itself: badgeAt() finds the sprite
 * inside a row and badgeOf() turns it into a picture name, so a missing badge compares as an empty
 * string.
 */
#include "guide/GuideMgr.h"
#include "qianghua/qh_main.h"
#include "tests/game/growth/GrowthFixture.h"

namespace {

constexpr int kFox = 2;
constexpr int kEvolveRow = 2;
constexpr int kBagRow = 4;

class PetMenu : public test::GrowthGame {
protected:
    /// The count badge on a row of the menu; null when it has none.
    [[nodiscard]] eng::Sprite* badgeAt(int row) const {
        const eng::Node* shownRow = shown<qh_mainLayer>()->list()->rowAt(row);
        // The predicate needs both conditions: encloses() drops badges that belong to other rows,
        // and the picture prefix tells a badge from the row's other sprites.
        const auto badges = nodes([shownRow](eng::Node& node) {
            const auto* sprite = dynamic_cast<eng::Sprite*>(&node);
            return sprite && shownRow->encloses(sprite) &&
                   sprite->pictureName().starts_with("ccbResources/out_ui/cishu_");
        });
        return badges.empty() ? nullptr : static_cast<eng::Sprite*>(badges.front());
    }
    /// Its picture; empty when it has none.
    [[nodiscard]] std::string badgeOf(int row) const {
        const eng::Sprite* badge = badgeAt(row);
        return badge ? badge->pictureName() : "";
    }
};

TEST_F(PetMenu, EachRowLeadsToItsScreenAndTheGrowthScreensLeadBack) {
    playAtHome();
    const std::tuple<const char*, HubScreen, bool> rows[] = {
        {"Teams", HubScreen::TeamEditor, false},      {"Enhance", HubScreen::EnhancePicker, true},
        {"Evolve", HubScreen::EvolutionPicker, true}, {"Sell", HubScreen::Selling, true},
        {"Pet Bag", HubScreen::Bag, false},           {"Materials", HubScreen::Materials, true},
    };
    for (const auto& [caption, screen, leadsBack] : rows) {
        openMenuRow(caption);
        settle();
        EXPECT_TRUE(hub().isOpen(screen)) << caption;
        if (screen == HubScreen::EvolutionPicker)
            EXPECT_EQ(gameData().openMode, OpenMode::EvolutionPetChoice) << "the pet's popup leads on to the evolution";
        // Rows that do not lead back have no return button tapped; the next turn of the loop opens
        // its row from wherever this one ended.
        if (!leadsBack)
            continue;
        tap("fanhui");
        EXPECT_TRUE(hub().isOpen(HubScreen::PetMenu)) << caption;
    }
}

TEST_F(PetMenu, BadgesCountThePetsReadyToEvolveAndTheNewOnes) {
    playAtHome();
    for (int pet = 0; pet < 12; ++pet)
        givePet(kFox, 25);
    // Clears the flag on every pet held, not just the twelve given here, so that the bag row
    // starts with nothing to count.
    for (const PetRef& pet : hub().getallItem())
        pet->isNewInBag = false;
    // Ten or more share the picture ending in n, so the count is established before that picture
    // is expected.
    ASSERT_GT(hub().getCanEvolutionPetCount(), 9);
    tap("kuaijie_huanshou");
    wait(1);
    EXPECT_EQ(badgeOf(kEvolveRow), "ccbResources/out_ui/cishu_n.png");
    EXPECT_EQ(badgeOf(kBagRow), "");

    hub().getallItem().front()->isNewInBag = true;
    hub().openzhuangtaiLoad();
    tap("kuaijie_huanshou");
    wait(1);
    EXPECT_EQ(badgeOf(kBagRow), "ccbResources/out_ui/cishu_1.png");
}

TEST_F(PetMenu, TheEvolveBadgeIsAnchoredLikeItsTemplateAndTheBagBadgeByItsCorner) {
    playAtHome();
    givePet(kFox, 25);
    hub().getallItem().front()->isNewInBag = true;
    tap("kuaijie_huanshou");
    wait(1);
    // The template shares its name with other nodes, so sprites are excluded to reach the model
    // and not a badge made from it.
    eng::Node* model =
        nodes([](eng::Node& node) { return node.name() == "cishu_01" && dynamic_cast<eng::Sprite*>(&node) == nullptr; },
              true)
            .at(0);
    model->setAnchor({0.5F, 0.5F});
    // The rows must be rebuilt after the anchor changes. The evolve badge then follows the model
    // to the middle, while the bag badge stays at its corner.
    shown<qh_mainLayer>()->list()->refresh();
    EXPECT_EQ(badgeAt(kEvolveRow)->anchor(), eng::Vec2(0.5F, 0.5F));
    EXPECT_EQ(badgeAt(kBagRow)->anchor(), eng::Vec2(0, 0));
}

TEST_F(PetMenu, TheHintToEvolveComesWithItsBadgeAndLeavesTheLessonItsOwnPointer) {
    playAtHome();
    givePet(kFox, 25);
    // Both steps are reopened first; otherwise the checks at the end would pass without the menu
    // having done anything.
    undoSteps(10002, 10002);
    undoSteps(21004, 21004);
    tap("kuaijie_huanshou");
    wait(1);
    EXPECT_TRUE(stepDone(21004));
    EXPECT_TRUE(stepDone(10002));
}

} // namespace
