/*
 * Holds one popup's view of one recipe: the id taken from the hub on loading decides both what the
 * ingredient slots show and what is asked of the server.
 */
#pragma once

#include "net/Message.h"
#include "widgets/Screen.h"

/// The popup that fuses the material which is selected in the hub from its ingredients.
class sucai_tishiLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/sucai_tishi.ccbi", "sucai_tishi"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    // One slot of the recipe, with the number that the fusion takes beside the number that the
    // player has.
    struct Ingredient {
        eng::Ref<eng::Button> icon;
        eng::Ref<eng::Label> needed, owned;
    };

    void showRecipe();
    static void createMenuItemImage(int materialId, eng::Button* item);
    void composite();
    void rec_411(const Reply& reply);
    void fanhui();

    // 0 until onLoaded() sets it; not changed afterwards, so the request names the material on
    // display.
    int stuffId_ = 0;
    std::array<Ingredient, 5> ingredients_;
    eng::Ref<eng::Button> result_, composite_;
    eng::Ref<eng::Label> name_;
    eng::Ref<eng::Node> ingredientRow_, shade_;
};
using sucai_tishiLoader = eng::LoaderOf<sucai_tishiLayer>;
using sucai_tishi = ScreenHost<sucai_tishiLayer>;
