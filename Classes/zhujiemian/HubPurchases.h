#pragma once

#include "net/Message.h"

/// Buys stamina and room in the bag with crystals, for any screen that runs short of them. Nothing is credited here:
/// the server pushes the player's new record.
class HubPurchases : public eng::Object {
public:
    static void buyEnergy();
    void buyPackageSize();
    static void showBuyCrystalTip();
    void packageFull();

private:
    bool init() override;
    /// Asks the question when the player can pay the price of that name, and offers the crystal shop when not.
    static void offer(const char* price, const char* questionKey, std::function<void()> buy);
    static void send_buyEnergy();
    void send_buyPackageSize();
    void rec_buyEnergy(const Reply& reply);
    void rec_buyPackageSize(const Reply& reply);

    int bagSizeBeforePurchase_ = 0;
};
