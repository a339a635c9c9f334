/*
 * Plays the feeding scene with the icons of the food and a verdict, then opens the result screen.
 */
#include "qianghua/qh_effect.h"

#include "CData.h"
#include "qianghua/StatPanel.h"
#include "zhujiemian/zhujiemian.h"

void qh_effectLayer::bind(eng::Binder& layout) {
    GrowthEffectLayer::bind(layout);
    layout.member("jieguo", verdict_);
}

void qh_effectLayer::onLoaded() {
    const PetList food = std::exchange(gameData().materialPets, {});
    std::array<std::string, kMostFed> icons;
    // Food past kMostFed gets no icon, and unused places stay empty strings.
    for (std::size_t i = 0; i < std::min(food.size(), icons.size()); ++i)
        icons[i] = gameData().getPetIcomName(food[i]->tempid);
    const int templateId = selectedPet()->tempid;
    showScene(icons, templateId, templateId);

    // The level is held within 1 to 3: 0 reads success_level_1, and 7 reads success_level_3.
    constexpr std::array kVerdicts{"success_level_1", "success_level_2", "success_level_3"};
    verdict_->setText(
        getConfigOfchinese(kVerdicts.at(std::clamp<int>(gameData().successLevel, 1, kVerdicts.size()) - 1)));
}

void qh_effect::effectCompleted() {
    hub().openQianghuaAti();
}
