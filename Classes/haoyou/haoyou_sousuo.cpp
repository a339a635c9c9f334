/*
 * Sends a search for the typed player id. The reply goes to shejiaoManager, which makes the player
 * found the selected one and opens the confirmation popup.
 */
#include "haoyou/haoyou_sousuo.h"

#include "CData.h"
#include "haoyou/shejiaoManager.h"
#include "haoyou/shejiao_main.h"
#include "widgets/Inputs.h"

void haoyou_sousuoLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("ui_node", panel_);
    layout.member("label01", ownId_);
    layout.member("label_id", inputModel_);
    layout.button("fanhui", this, backToSocialHub);
    layout.button("sousuo", this, &haoyou_sousuoLayer::sousuo);
}

void haoyou_sousuoLayer::onLoaded() {
    shiftDown({panel_}, 0.5F);
    frame_.show("shejiao_sousuo");
    ownId_->setNumber(gameData().getCharactorId());
    input_ = addInputBox(inputModel_, getConfigOfchinese("input_friend_search"));
    input_->setNumeric(true);
}

void haoyou_sousuoLayer::sousuo() {
    playClick();
    if (input_->text().empty())
        return;
    // Set before the request goes out: when the reply opens the popup, this mode makes it offer to
    // add the player.
    gameData().openMode = OpenMode::FriendSearch;
    shejiaoManager::send_10022(leadingNumber(input_->text()));
}
