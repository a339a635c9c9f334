/*
 * Plays the evolution of a pet and the fusing of materials, and compares what the player gets with
 * what the preview showed. The preview offers the button jinhua only when level, coins and
 * materials suffice and there is a next form. Once the effect ends, the new form is the selected
 * item on the pet's information screen. Tests reach the preview through the menu or directly with
 * openEvolution().
 */
#include "buzhen/newXiangQing.h"
#include "engine/text/DigitLabel.h"
#include "jinhua/jh_effect.h"
#include "jinhua/jh_package.h"
#include "jinhua/jh_startup.h"
#include "sucai/sucai_tishi.h"
#include "tests/game/growth/GrowthFixture.h"

namespace {

constexpr int kFox = 2;
constexpr int kLastFox = 4;

using Evolution = test::GrowthGame;
using TourEvolution = test::Tour<Evolution>;
INSTANTIATE_TOUR(TourEvolution);

TEST_P(TourEvolution, GivesWhatThePreviewPromised) {
    playAtHome();
    const int petId = givePet(kFox, 25, [](server::Pet& pet) { pet.hpLevel = pet.attackLevel = pet.skillLevel = 2; });
    openMenuRow("Evolve");
    wait(6);
    shot("evolve-pets");
    // cellOf throws for a pet out of view, so the list is scrolled before the pet is tapped.
    shown<jh_packageLayer>()->list()->scrollToRow(hub().petCount());
    tapPet(petId);
    tap("xuanze");
    wait(6);
    shot("evolve");
    // Read now, since these labels go away with the preview; the evolved pet is compared with them
    // in the same order.
    const std::array promised{numberOf("hp2"), numberOf("atk2"), numberOf("rec2"), numberOf("skilllv2")};
    const int shards = hub().getStuffCount(1);

    tap("mubiao");
    EXPECT_EQ(textOf("mname"), textOf("name2"));
    tap("fanhui");
    tap("micon2");
    EXPECT_EQ(textOf("sucai_name"), "Blaze Ruby");
    wait(0.5);
    shot("material-info");
    tap("fanhui");

    tap("jinhua");
    waitFor<jh_effectLayer>();
    wait(1);
    EXPECT_TRUE(named("ball03") && !named("ball04"));
    shot("evolve-effect-1");
    wait(1.4);
    shot("evolve-effect-2");
    wait(0.6);
    shot("evolve-effect-3");
    wait(0.8);
    shot("evolve-effect-4");
    EXPECT_FALSE(named("jieguo"));

    waitFor<newXiangQingLayer>();
    EXPECT_FALSE(hub().isOpen(HubScreen::EvolutionEffect));
    const heroItemData* evolved = gameData().getSelectItem();
    EXPECT_EQ(evolved->tempid, kFox + 1);
    EXPECT_EQ((std::array{evolved->hp, evolved->attack, evolved->reply, evolved->skilllv}), promised);
    EXPECT_EQ(hub().getStuffCount(1), shards - 5);
    tap("fanhui");
    EXPECT_TRUE(shown<jh_packageLayer>());
    EXPECT_EQ(gameData().openMode, OpenMode::EvolutionPetChoice);
}

TEST_P(TourEvolution, NamesAllThatIsLacking) {
    playAtHome();
    editPlayer([](server::Player& player) {
        // Each of the three conditions is missed: 10 coins are too few, level 24 is one below the
        // 25 that suffices, and 3 materials are there where 5 are needed. The tip joins one text
        // for each.
        player.coins = 10;
        player.materials[1] = 3;
    });
    openEvolution(givePet(kFox, 24));
    wait(6);
    shot("evolve-lacking");
    EXPECT_EQ(textOf("label_tip"),
              getConfigOfchinese("moneyLack") + getConfigOfchinese("petNoFullMax") + getConfigOfchinese("stuffLack"));
    EXPECT_TRUE(sees("3/5"));
    EXPECT_TRUE(isRed("coin") && isRed("lv1"));
    EXPECT_FALSE(named("jinhua"));
    tap("micon5");
    EXPECT_TRUE(shown<jh_startupLayer>());
}

TEST_F(Evolution, ASkillThatChangesStartsAgainInThePreview) {
    constexpr int kChangesSkill = 33;
    playAtHome();
    const PetRef kind = zhujiemian::getPetTempInfo(kChangesSkill);
    // The skill is at its maximum, so a preview that merely carried it over would show that level
    // instead of 1.
    const int petId =
        givePet(kChangesSkill, kind->maxLevel, [&kind](server::Pet& pet) { pet.skillLevel = kind->skillMaxLevel; });
    openEvolution(petId);
    EXPECT_EQ(textOf("skilllv1"), getConfigOfchinese("text_levelMax"));
    EXPECT_EQ(textOf("skilllv2"), "1");
}

TEST_F(Evolution, AFailureChangesNothing) {
    playAtHome();
    openEvolution(givePet(kFox, 25));
    // Neither an empty reply nor a refusal brings up a box; the preview stays open with its button
    // ready for the next round.
    for (const char* reply : {"", R"({"result": false, "message": "server_fault"})"}) {
        prepareReply(cmd::kEvolve, reply);
        tap("jinhua");
        settle();
        EXPECT_TRUE(shown<jh_startupLayer>() && !isLoading() && boxText().empty());
    }
}

TEST_F(Evolution, ALastFormLeadsNowhere) {
    playAtHome();
    keepOnlyTeams();
    const int petId = givePet(kLastFox);
    openMenuRow("Evolve");
    EXPECT_TRUE(isGreyed(cellOf(petId)));
    tapPet(petId);
    EXPECT_TRUE(shown<newXiangQingLayer>());
    tap("fanhui");

    // Opening the preview directly passes over the picker, which showed only the pet's
    // information.
    openEvolution(petId);
    tap("mubiao");
    EXPECT_EQ(textOf("label_tip"), getConfigOfchinese("evolve_finalForm"));
    EXPECT_FALSE(named("jinhua"));
}

TEST_F(Evolution, AFormThatTheTablesLackIsShownAsTheLast) {
    playAtHome();
    const int petId = givePet(kFox, 25);
    // This changes the loaded table row itself, so the preview opened below finds a next form that
    // the tables have no row for.
    const_cast<tb_pet_template_ItemData*>(gameData().getConfigOftb_pet_template(kFox))->growpet = 9999;
    openEvolution(petId);
    EXPECT_EQ(textOf("label_tip"), getConfigOfchinese("evolve_finalForm"));
    EXPECT_FALSE(named("jinhua"));
    tap("mubiao");
    EXPECT_TRUE(shown<jh_startupLayer>());

    // The preview offers no button here, so the effect is opened by hand; it must still end on the
    // pet it was given.
    hub().setJinHuaAfterPetId(petId);
    hub().openJinHuaEffect();
    waitFor<newXiangQingLayer>();
    EXPECT_EQ(gameData().getSelectItem()->chaid, petId);
}

TEST_P(TourEvolution, FusingMaterials) {
    playAtHome();
    // Nine are enough for one fusing of five but not for two: 4 remain, so composite is disabled
    // at the end.
    editPlayer([](server::Player& player) { player.materials[1] = 9; });
    openMenuRow("Materials");
    wait(6);
    shot("materials");
    tap("label_bg14");
    wait(0.5);
    shot("materials-recipe");
    tap("fuanhui");
    EXPECT_FALSE(shown<sucai_tishi>());

    const int rubies = hub().getStuffCount(6);
    tap("label_bg6");
    EXPECT_EQ(textOf("label_count"), "5");
    EXPECT_FALSE(named("menu_stuff2"));
    tap("composite");
    tap("composite");
    settle();
    EXPECT_FALSE(shown<sucai_tishi>());
    EXPECT_EQ(requests(cmd::kSynthesize).size(), 1U) << "a double tap fuses once";
    EXPECT_EQ(hub().getStuffCount(6), rubies + 1);
    tap("label_bg6");
    wait(0.5);
    shot("materials-recipe-lacking");
    EXPECT_FALSE(isEnabled("composite"));
}

TEST_F(Evolution, AnUnknownMaterialShowsOnlyItselfAndLeavesItsFusingToTheServer) {
    playAtHome();
    openMenuRow("Materials");
    // The cell's tag is the id that is sent as stuffId, so the tap now asks for material 99.
    named("label_bg1")->setTag(99);
    tap("label_bg1");
    EXPECT_FALSE(named("menu_stuff1"));
    tap("composite");
    settle();
    EXPECT_EQ(lastRequest(cmd::kSynthesize)["stuffId"].asInt(), 99);
    EXPECT_FALSE(shown<sucai_tishi>());
    hub().openStuffInfo(99);
    EXPECT_EQ(textOf("count"), "0");
    EXPECT_FALSE(named("spirit1"));
}

} // namespace
