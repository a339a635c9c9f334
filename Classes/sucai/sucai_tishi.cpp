/*
 * Shows the recipe of the material that the hub has selected, and asks the server to fuse it.
 * Loading copies the id out of the hub, and that copy then serves the name, the result's picture,
 * the recipe and the request. The popup changes no counts itself: the reply leads to the materials
 * screen.
 */
#include "sucai/sucai_tishi.h"

#include "CData.h"
#include "net/Requests.h"
#include "qianghua/StatPanel.h"
#include "rules/GrowthRules.h"
#include "sucai/Materials.h"
#include "zhujiemian/zhujiemian.h"

void sucai_tishiLayer::bind(eng::Binder& layout) {
    int number = 0;
    for (Ingredient& ingredient : ingredients_) {
        layout.member(formatText("menu_stuff%d", ++number), ingredient.icon);
        // The first count's name carries no number, so the names run label_count, label_count2 and
        // on to label_count5, while the icons and the owned counts are numbered from 1.
        layout.member(number == 1 ? "label_count" : formatText("label_count%d", number), ingredient.needed);
        layout.member(formatText("owned%d", number), ingredient.owned);
    }
    layout.member("ingredients", ingredientRow_);
    layout.member("menu_result", result_);
    layout.member("materialName", name_);
    layout.member("composite", composite_);
    layout.member("colorLayer", shade_);
    layout.button("sucai_hecheng", this, &sucai_tishiLayer::composite);
    layout.button("fuanhui", this, &sucai_tishiLayer::fanhui);
}

void sucai_tishiLayer::onLoaded() {
    stuffId_ = hub().selectedStuffId;
    takeTouches(priority::kScreen);
    listen(cmd::kSynthesize, this, &sucai_tishiLayer::rec_411);
    shiftDown({this, shade_}, 0.5F);
    name_->setText(materialName(stuffId_));
    createMenuItemImage(stuffId_, result_);
    showRecipe();
}

void sucai_tishiLayer::showRecipe() {
    // The lookup gives null for a material without a recipe. A default row then takes its place,
    // so that the code below needs no second test.
    const tb_composite_formula* row = gameData().getConfigOftb_composite_formula(stuffId_);
    const tb_composite_formula formula = row ? *row : tb_composite_formula();
    // Without a recipe the button stays: the server is the one to refuse it.
    composite_->setEnabled(hasMaterials(hub().materialCounts(), formula.stuffId, formula.stuffcount));

    float lastX = 0;
    for (std::size_t i = 0; i < ingredients_.size(); ++i) {
        const Ingredient& ingredient = ingredients_[i];
        ingredient.icon->setVisible(false);
        // An id of 0 marks an unused slot. Its icon has just been hidden and stays so.
        if (formula.stuffId[i] == 0)
            continue;
        const int owned = hub().getStuffCount(formula.stuffId[i]);
        createMenuItemImage(formula.stuffId[i], ingredient.icon);
        ingredient.needed->setNumber(formula.stuffcount[i]);
        ingredient.owned->setNumber(owned);
        // Owning exactly the needed number counts as enough.
        ingredient.owned->setColor(sufficiencyColor(owned >= formula.stuffcount[i]));
        lastX = ingredient.icon->x();
    }
    // Shifts the row left by half the x of the last icon in use, which centres icons that start at
    // 0. With that icon at 400 the row goes to -200; without ingredients it goes to 0.
    ingredientRow_->setX(-lastX / 2);
}

// Also makes the button visible, which undoes the hiding in showRecipe() for a slot in use.
void sucai_tishiLayer::createMenuItemImage(int materialId, eng::Button* item) {
    item->setPictures(materialPicture(materialId));
    item->setVisible(true);
}

void sucai_tishiLayer::composite() {
    playClick();
    // Nothing covers the popup until the reply closes it, and a second tap would fuse a second time.
    composite_->setEnabled(false);
    sendRequest(cmd::kSynthesize, {{"stuffId", stuffId_}});
}

// The reply's content is not read; its arrival alone leads back to the materials.
void sucai_tishiLayer::rec_411(const Reply& /*reply*/) {
    hub().openSucai();
}

void sucai_tishiLayer::fanhui() {
    playClick();
    closeScreen(this);
}
