/*
 * Gives tests short ways to change the player's pets, to find and read cells in the grids, and to
 * open the enhancement and evolution screens without the menus. Pets are changed on the server's
 * player through editPlayer, and the client's records are then looked up in hub() by the id that
 * givePet() returns.
 */
#pragma once

#include "CData.h"
#include "guide/GuideMgr.h"
#include "server/game/Player.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Tour.h"
#include "widgets/GridScreen.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A veteran's game, with ways to reach the growth screens and the pets in their grids.
class GrowthGame : public ScreenTest {
protected:
    void openMenuRow(const std::string& caption) {
        tap("kuaijie_huanshou");
        wait(1);
        tapText(caption);
        step();
    }

    /// Returns the new pet's id.
    int givePet(int templateId, int level = 1, const std::function<void(server::Pet&)>& change = {}) {
        int petId = 0;
        editPlayer([&](server::Player& player) {
            server::Pet& pet = player.addPet(templateId);
            pet.level = level;
            // The change runs after the level is set, so it may override it; an empty function is
            // skipped.
            if (change)
                change(pet);
            petId = pet.id;
        });
        return petId;
    }

    /// Leaves the player only the pets that stand in teams, so that all pets fit into view.
    void keepOnlyTeams() {
        editPlayer([](server::Player& player) {
            std::erase_if(player.pets, [&player](const auto& entry) { return !player.isInTeam(entry.first); });
        });
    }

    // Throws instead of returning null, so a test must first bring the pet into view.
    [[nodiscard]] heroItem* cellOf(int petId) const {
        for (heroItem* cell : all<heroItem>()) {
            if (cell->pet() && cell->pet()->chaid == petId)
                return cell;
        }
        throw Stuck("the pet is not in view");
    }
    void tapPet(int petId) { tap(cellOf(petId)); }
    [[nodiscard]] static bool isGreyed(const eng::Node* node) {
        // A tinted sprite below the node also makes it grey, at any depth that is reached through
        // sprites alone; coloured labels do not count.
        return node->color() != eng::kWhite || std::ranges::any_of(node->children(), [](const eng::Node* child) {
                   return dynamic_cast<const eng::Sprite*>(child) && isGreyed(child);
               });
    }
    // stoi takes the leading digits, so "50%" gives 50, and it throws on text that does not start
    // with a number.
    [[nodiscard]] int numberOf(const std::string& name) const { return std::stoi(textOf(name)); }
    [[nodiscard]] bool isRed(const std::string& name) const { return named(name)->color() == eng::Color(255, 0, 0); }

    void openEnhancement(int baseId, const std::vector<int>& foodIds = {}) {
        select(baseId);
        // The list is shared and could still hold the food of an earlier opening.
        gameData().materialPets.clear();
        for (const int petId : foodIds)
            gameData().materialPets.push_back(hub().getPetInfo(petId));
        hub().openqh_startup();
        step();
    }
    void openEvolution(int petId) {
        select(petId);
        hub().openJinhua();
        step();
    }

private:
    static void select(int petId) {
        hub().setGameBG(false);
        gameData().setSelectItem(hub().getPetInfo(petId));
    }
};

} // namespace test
