/*
 * Feeds the evolution animation with the selected pet's material pictures, its template id and
 * that of its next form, then opens the new pet's details when the effect completes.
 */
#include "jinhua/jh_effect.h"

#include "CData.h"
#include "qianghua/StatPanel.h"
#include "zhujiemian/zhujiemian.h"

void jh_effectLayer::bind(eng::Binder& layout) {
    GrowthEffectLayer::bind(layout);
    layout.member("node_jieguo", verdict_);
}

void jh_effectLayer::onLoaded() {
    verdict_->setVisible(false);
    const tb_pet_template_ItemData& kind = templateOf(*selectedPet());
    std::array<std::string, kMostFed> materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // An unused place keeps an empty string.
        if (kind.reitemid[i] != 0)
            materials[i] = formatText("ccbResources/out_ui/sucai_%d.png", kind.reitemid[i]);
    }
    showScene(materials, kind.id, kind.growpet);
}

void jh_effect::effectCompleted() {
    gameData().openMode = OpenMode::EvolutionDone;
    hub().openXiangQing(hub().getJinHuaAfterPetId());
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_CHENGGONG);
    // Last, because removal may destroy this object.
    removeFromParent();
}
