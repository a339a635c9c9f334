/*
 * Prices a super draw, with bulk draws reduced before the event's terms apply.
 */
#include "rules/SummonPrice.h"

#include <cmath>

int superDrawPrice(int priceOfOne, int count, SummonTerms terms) {
    if (count == 1)
        return priceOfOne;
    constexpr double kBulkFactor = 0.9;
    // Ten at 300 cost 2700. A discount of 50 then takes off 1350; a rebate of 10 takes off 100.
    const int price = static_cast<int>(priceOfOne * count * kBulkFactor);
    if (terms.discount != 0)
        return price - static_cast<int>(std::ceil(price * (1.0 - terms.discount / 100.0)));
    return price - terms.rebate * count;
}
