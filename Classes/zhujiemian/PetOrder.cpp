/*
 * Compares two pets by turning the chosen field of each into a number where smaller goes first, so
 * that one comparison serves rising and falling orders.
 */
#include "zhujiemian/PetOrder.h"

#include "widgets/heroItemData.h"

#include <array>
#include <cstdint>

namespace {

struct Rule {
    const char* nameKey;
    /// Smaller keys go first.
    std::int64_t (*key)(const heroItemData&);
};

template <auto Field>
std::int64_t ascending(const heroItemData& pet) {
    return pet.*Field;
}

// Attack 300 and 200 become -300 and -200, so the stronger pet goes first; locked pets lead in the
// same way.
template <auto Field>
std::int64_t descending(const heroItemData& pet) {
    return -ascending<Field>(pet);
}

// Indexed directly by PetOrder::Id, so the rows must stay in the order of that enum.
constexpr std::array<Rule, PetOrder::kCount> kRules = {{
    {"text_rushou", ascending<&heroItemData::chaid>},
    {"text_shuxing", ascending<&heroItemData::attribute>},
    {"text_gongji", descending<&heroItemData::attack>},
    {"text_xueliang", descending<&heroItemData::hp>},
    {"text_huifu", descending<&heroItemData::reply>},
    {"text_jiasuo", descending<&heroItemData::locked>},
    {"text_huanshou+", ascending<&heroItemData::tempid>},
    {"text_zhongzu", ascending<&heroItemData::race>},
}};

bool isKnown(int order) {
    return order >= 0 && order < PetOrder::kCount;
}

} // namespace

bool comparePetsForSort(const heroItemData& a, const heroItemData& b, int order) {
    // With false in both directions the pets count as equal, and a stable sort leaves the list as
    // it was.
    if (!isKnown(order))
        return false;
    const std::int64_t first = kRules[order].key(a);
    const std::int64_t second = kRules[order].key(b);
    return first != second ? first < second : a.tempid < b.tempid;
}

const char* petOrderKey(int order) {
    return isKnown(order) ? kRules[order].nameKey : "";
}
