/*
 * Keeps the player's pets and materials in step with the server and answers questions about them.
 * A full pet list replaces the bag, while later pushes replace, add or remove single records by
 * chaid. Readers get the bag in its own order or take a sorted copy, so sorting for a screen never
 * disturbs the stored list.
 */
#include "zhujiemian/PetStore.h"

#include "CData.h"
#include "rules/GrowthRules.h"
#include "zhujiemian/PetOrder.h"

#include <algorithm>

namespace {

auto hasChaid(int chaid) {
    return [chaid](const PetRef& pet) { return pet->chaid == chaid; };
}

} // namespace

PetRef PetStore::getPetTempInfo(int templateId) {
    return createPetData(petTempJson(templateId));
}

Json::Value PetStore::petTempJson(int templateId) {
    // An id of 0 or less is taken as 1. The chaid is a copy of the template id, so it does not
    // identify a pet that the player owns.
    const int id = std::max(templateId, 1);
    Json::Value pet = jsonObject({{"chaid", id}, {"tempid", id}, {"ordskilllv", 1}, {"skilllv", 1}, {"level", 1}});
    if (const tb_pet_template_ItemData* row = gameData().getConfigOftb_pet_template(id)) {
        pet["hp"] = row->init_hp;
        pet["attack"] = row->init_atk;
        pet["reply"] = row->init_reply;
    }
    return pet;
}

PetRef PetStore::getPetInfo(int chaid) const {
    const auto pet = std::find_if(pets_.begin(), pets_.end(), hasChaid(chaid));
    return pet != pets_.end() ? *pet : eng::makeRef<heroItemData>();
}

bool PetStore::isBagFull() const {
    return petCount() >= gameData().packageSize;
}

PetList PetStore::getallItem() const {
    PetList sorted = pets_;
    itemsort(sorted);
    return sorted;
}

void PetStore::itemsort(PetList& pets) {
    const int order = gameData().getSortIndex();
    // Stable, so pets that compare as equal keep the order in which they came.
    std::stable_sort(pets.begin(), pets.end(),
                     [order](const PetRef& a, const PetRef& b) { return comparePetsForSort(*a, *b, order); });
}

std::string PetStore::getSortName() {
    return getConfigOfchinese(petOrderKey(gameData().getSortIndex()));
}

heroItemData* PetStore::getGuidePet() const {
    constexpr std::array kGuideTemplates{219, 217};
    // The order of the bag decides, not that of the templates: a 217 that stands before a 219 is
    // returned.
    for (const PetRef& pet : pets_) {
        if (std::ranges::count(kGuideTemplates, pet->tempid) > 0)
            return pet;
    }
    return nullptr;
}

int PetStore::getNewPetCount() const {
    return static_cast<int>(std::ranges::count_if(pets_, [](const PetRef& pet) { return pet->isNewInBag; }));
}

bool PetStore::canEvolve(const heroItemData& pet) const {
    const tb_pet_template_ItemData* row = gameData().getConfigOftb_pet_template(pet.tempid);
    return row && pet.level >= pet.maxLevel && row->growpet > 0 &&
           hasMaterials(materialCounts_, row->reitemid, row->reitemcount);
}

int PetStore::getCanEvolutionPetCount() const {
    return static_cast<int>(std::ranges::count_if(pets_, [this](const PetRef& pet) { return canEvolve(*pet); }));
}

int PetStore::getCommonPetDrawCount() {
    const CData& data = gameData();
    // Whole summons only: 450 points at 200 each pay for 2. A price of 0 gives none instead of a
    // division by zero.
    return data.reducePoints > 0 ? data.point / data.reducePoints : 0;
}

void PetStore::changePackItem(const PetRef& pet) {
    bool replaced = false;
    for (PetRef& old : pets_) {
        if (old->chaid == pet->chaid) {
            // Replaced in place, so that the pet keeps its position in the order of arrival.
            old = pet;
            replaced = true;
        }
    }
    if (!replaced)
        pets_.push_back(pet);
}

void PetStore::delPackItem(int chaid) {
    if (const auto first = std::ranges::find_if(pets_, hasChaid(chaid)); first != pets_.end())
        pets_.erase(first);
}

int PetStore::getStuffCount(int materialId) const {
    const auto entry = materialCounts_.find(materialId);
    return entry != materialCounts_.end() ? entry->second : 0;
}

void PetStore::rec_406(const JsonView& reply) {
    const JsonView list = reply["data"]["petlist"];
    // Without a list the old bag is kept.
    if (!list.isArray())
        return;
    pets_.clear();
    for (const JsonView& pet : list)
        pets_.push_back(createPetData(pet));
}

void PetStore::rec_410(const JsonView& reply) {
    // Counts are overwritten, not added, and a material that the reply leaves out keeps its old
    // count.
    for (const JsonView& material : reply["data"]["stufflist"])
        materialCounts_[material["tempid"].asInt()] = material["count"].asInt();
}

void PetStore::rec_8888(const JsonView& push) {
    // Changes go first, so a pet named in both lists ends up deleted.
    for (const JsonView& pet : push["change"])
        changePackItem(createPetData(pet));
    for (const int chaid : push["del"].asInts())
        delPackItem(chaid);
}
