/*
 * Wires a layout's game services button to a host call that carries the page as its "type".
 */
#include "achievement/GameServicesButton.h"

#include "iosAndandroid.h"
#include "widgets/Screen.h"

void bindGameServicesButton(eng::Binder& layout, eng::Node* screen, GameServicesPage::Id page) {
    eng::Ref<eng::Button> button;
    layout.member("centerLink", button);
    button->setPictures("ccbResources/out_ui/google_icon2.png");
    // The page is copied, since a tap comes after this function has returned.
    const auto backToGameCenter = [page] {
        playClick();
        iosAndandroid::GetInstance()->CallbackSDK(HostCall::Leaderboards, jsonObject({{"type", page}}));
    };
    layout.button("gamecenter", screen, backToGameCenter);
}
