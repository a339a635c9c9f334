#include "shop/Purchase.h"

#include "CData.h"
#include "iosAndandroid.h"
#include "net/Requests.h"

bool buyProduct(int productId) {
    iosAndandroid& bridge = *iosAndandroid::GetInstance();
    if (bridge.isAwaitingPurchase())
        return false;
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
    return reply.isObject() && !reply.refused();
}
