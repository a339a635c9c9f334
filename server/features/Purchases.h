#pragma once

#include "rules/Products.h"
#include "server/store/Stored.h"

#include <array>

namespace server {

/// A package of the crystal shop, with the prices that the shop shows. No money is ever taken.
struct CrystalPackage {
    int crystals;
    double price, priceInYuan;
};

/// Product n is element n - 1.
inline constexpr std::array<CrystalPackage, 6> kCrystalPackages = {{
    {60, 0.99, 6},
    {300, 4.99, 30},
    {680, 9.99, 68},
    {1280, 19.99, 128},
    {3280, 49.99, 328},
    {6480, 99.99, 648},
}};

/// What a player has bought from the store.
struct Purchases {
    static constexpr const char* kSection = "purchases";

    int packages = 0;
    int monthCards = 0;
    int monthCardClaimsLeft = 0;
    int monthCardClaimDay = 0; ///< of the latest claim
    int superBuys = 0;

    STORED_FIELDS(packages, monthCards, monthCardClaimsLeft, monthCardClaimDay, superBuys)
};

} // namespace server
