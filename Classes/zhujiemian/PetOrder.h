#pragma once

class heroItemData;

/// The orders of pet lists. The value is the stored sort index, and the tag of the sort popup's button.
struct PetOrder {
    enum Id : int { Acquired, Attribute, Attack, HitPoints, Recovery, Locked, Template, Race };
    static constexpr int kCount = 8;
};

/// Whether `a` goes before `b`. The template id breaks ties; under an unknown order no pet goes before another.
bool comparePetsForSort(const heroItemData& a, const heroItemData& b, int order);
/// The text key that names an order; empty for an unknown one.
const char* petOrderKey(int order);
