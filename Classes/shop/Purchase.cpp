#include "shop/Purchase.h"

#include "CData.h"
#include "iosAndandroid.h"
#include "net/Requests.h"

void buyProduct(int productId) {
    const PlayerRecord& player = gameData().playerRecord;
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::Purchase,
        jsonObject({{"id", productId}, {"UID", std::to_string(player.characterId)}, {"userName", player.rolename}}));
}

void buyProductAndWait(int productId) {
    buyProduct(productId);
    CData::showLoading(false);
}

bool wasGranted(const Reply& reply) {
    if (reply.refused())
        showRefusal(reply);
    return reply.isObject() && !reply.refused();
}
