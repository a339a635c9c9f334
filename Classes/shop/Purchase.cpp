#include "shop/Purchase.h"

#include "CData.h"
#include "iosAndandroid.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"

bool buyProduct(int productId) {
    iosAndandroid& bridge = *iosAndandroid::GetInstance();
    if (bridge.isAwaitingPurchase()) {
        // The monthly card waits with no overlay, so a store that never answers it would otherwise leave every later
        // purchase dead without a word. Giving up the wait is the player's choice, never the game's.
        CustomPopTest::show(
            getConfigOfchinese("purchaseWaits"), {}, {getConfigOfchinese("purchaseKeepWaiting"), [] {}},
            {getConfigOfchinese("purchaseStopWaiting"), [] { iosAndandroid::GetInstance()->stopAwaitingPurchase(); }});
        return false;
    }
    const PlayerRecord& player = gameData().playerRecord;
    bridge.CallbackSDK(
        HostCall::Purchase,
        jsonObject({{"id", productId}, {"UID", std::to_string(player.characterId)}, {"userName", player.rolename}}));
    return true;
}

void buyProductAndWait(int productId) {
    if (buyProduct(productId))
        CData::showLoading(false);
}

bool wasGranted(const Reply& reply) {
    if (reply.refused())
        showRefusal(reply);
    return reply.parsed() && !reply.refused();
}
