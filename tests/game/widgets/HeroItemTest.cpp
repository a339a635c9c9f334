/*
 * Checks the pet record and the cell that draws it. A record is read from the server's JSON and
 * filled up from the game's tables; a cell then shows either such a record or goods given by kind
 * and amount. The tests set one cell repeatedly and look at the texts and pictures on the stage,
 * so each setting also has to clear what the one before it left.
 */
#include "widgets/heroItem.h"

#include "CData.h"
#include "engine/text/DigitLabel.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level of 3 and the 410 hit points return below as the captions that the cell is expected to
// show.
eng::Ref<heroItemData> pet(int templateId, int level = 3) {
    return heroItemData::fromJson(jsonObject({{"chaid", 7},
                                              {"tempid", templateId},
                                              {"level", level},
                                              {"skilllv", 1},
                                              {"hp", 410},
                                              {"attack", 95},
                                              {"lock_status", true}}));
}

class HeroItemTest : public test::GameStage {
protected:
    heroItem* cell = scene()->addAt(heroItem::create(), {320, 480});
};

TEST_F(HeroItemTest, ARecordJoinsTheServersValuesWithTheTables) {
    const auto fox = pet(1);
    EXPECT_EQ(fox->name, "Emberkit");
    EXPECT_TRUE(fox->locked);
    EXPECT_GT(fox->levelExp, 0);
    EXPECT_GT(fox->skillMaxLevel, 0);
    EXPECT_FALSE(fox->activeSkill.description.empty() || fox->specialSkill.name.empty());

    // No table knows this template: the server's values are kept, the name stays empty, and the
    // cell must still accept the record.
    const auto unknown = pet(987654);
    EXPECT_EQ(unknown->hp, 410);
    EXPECT_EQ(unknown->name, "");
    cell->setData(unknown, {.level = true});

    // A chaid of 0 means no pet, so the other values in the JSON are ignored. None of the three is
    // negative, so a sum of 0 shows that each of them is 0.
    const auto empty = heroItemData::fromJson(jsonObject({{"chaid", 0}, {"tempid", 1}, {"hp", 5}}));
    EXPECT_EQ(empty->tempid + empty->hp + empty->star, 0);
}

TEST_F(HeroItemTest, APetHasOneCaption) {
    cell->setData(pet(1), {.lock = true, .level = true, .sortValue = true});
    EXPECT_THAT(texts(), ElementsAre("3"));
    EXPECT_EQ(countPictures("beibao_suo.png"), 1);

    // With this order the hit points are the value sorted by, and they displace the level. The pet
    // is still locked, but its lock is drawn only on request.
    gameData().setSortIndex(3);
    cell->setData(pet(1), {.level = true, .sortValue = true});
    EXPECT_THAT(texts(), ElementsAre("410"));
    EXPECT_EQ(countPictures("label_lv.png") + countPictures("beibao_suo.png"), 0);

    // The inner pet supplies the highest level; at that level a picture replaces the number.
    cell->setData(pet(1, pet(1)->maxLevel), {.level = true});
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(countPictures("label_max.png"), 1);
}

TEST_F(HeroItemTest, StarsOverlapInACentredRowAndThePetStaysAlive) {
    {
        const auto record = pet(1);
        record->star = 5;
        cell->setData(record);
    }
    step();
    // The test's own reference ended with the block above, so the one that is left belongs to the
    // cell. Without it the pet would be gone.
    EXPECT_EQ(cell->pet()->referenceCount(), 1);
    std::vector<float> places;
    for (const eng::Sprite* sprite : all<eng::Sprite>()) {
        if (sprite->pictureName().ends_with("xing_cai.png"))
            places.push_back(sprite->x());
    }
    // Five stars 12 apart, spread evenly around 48.
    EXPECT_THAT(places, ElementsAre(24, 36, 48, 60, 72));
}

TEST_F(HeroItemTest, GoodsShowTheirCountsFromDifferentAmounts) {
    cell->setData(pet(1));
    cell->setDataByTickets(2);
    // Showing goods drops the pet, so a cell that is used again does not keep the old one.
    EXPECT_EQ(cell->pet(), nullptr);
    EXPECT_THAT(texts(), IsEmpty());
    cell->setDataByTickets(6, 2);
    EXPECT_EQ(countPictures("ticket_coin.png"), 1);
    EXPECT_THAT(texts(), ElementsAre("2"));
    cell->setDataByStuff(1);
    EXPECT_THAT(texts(), IsEmpty());
    // An amount of 0 is written out for money, while the single ticket and the single stuff above
    // show no number.
    cell->setDataByMoney(heroItem::Coins, 0);
    EXPECT_THAT(texts(), ElementsAre("0"));
    cell->setDataByMoney(heroItem::Coins, 327680);
    const eng::DigitLabel* digits = shown<eng::DigitLabel>();
    EXPECT_EQ(digits->scaleX(), 0.8F) << "a long number keeps the scale of every other";
    EXPECT_EQ(digits->scaleY(), 0.8F);
    EXPECT_EQ(digits->position().x, cell->width() / 2);
}

} // namespace
