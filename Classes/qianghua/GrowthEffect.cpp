/*
 * Fills the animation's layout with pictures: the offerings on the balls, and the figures before
 * and after growth.
 */
#include "qianghua/GrowthEffect.h"

#include "CData.h"

void GrowthEffectLayer::bind(eng::Binder& layout) {
    layout.members("ball%02d", balls_);
    layout.member("result", before_);
    layout.member("result2", after_);
    layout.member("colorLayer", backdrop_);
    layout.member("bg", stage_);
}

void GrowthEffectLayer::showScene(const std::array<std::string, kMostFed>& offerings, int templateBefore,
                                  int templateAfter) {
    shiftDown({backdrop_});
    // The stage moves by half of the backdrop's shift.
    shiftDown({stage_}, 0.5F);
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        balls_[i]->setVisible(!offerings[i].empty());
        if (!offerings[i].empty())
            balls_[i]->setPicture(offerings[i]);
    }
    showFigure(before_, templateBefore);
    showFigure(after_, templateAfter);
}

void showFigure(eng::Sprite* sprite, int templateId) {
    // An unknown template skips the picture, so the sprite keeps the one it had and only its
    // anchor changes.
    if (gameData().getConfigOftb_pet_template(templateId))
        sprite->setPicture(CData::getPetMonsterName(templateId));
    sprite->setAnchor({0.5, 0.25});
}
