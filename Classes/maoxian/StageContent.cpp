/*
 * Answers from the tables what a stage holds, namely its number of waves and its monsters, and
 * what icon, name and description an attribute has. A stage that the tables lack has 0 waves and
 * no monsters. The attribute lookups check the range before they touch the shared array, and give
 * an empty string for a number outside it, which callers can test for. One more method puts an
 * endless animation on a given node.
 */
#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "rules/Kinds.h"
#include "rules/StageRules.h"
#include "widgets/Screen.h"

#include <set>

namespace {

struct AttributeNames {
    int badge;
    const char* key;
};

/// By attribute from 1. The badges are not numbered as the attributes are.
constexpr std::array<AttributeNames, Attribute::kCount> kAttributes = {{
    {4, "pet_attribute_fire"},
    {3, "pet_attribute_water"},
    {5, "pet_attribute_wood"},
    {1, "pet_attribute_light"},
    {2, "pet_attribute_dark"},
}};

// Guards the index attribute - 1 into kAttributes: 0 would read before the array, and kCount + 1
// past its end.
bool isAttribute(int attribute) {
    return attribute >= 1 && attribute <= Attribute::kCount;
}

/// Adds the monsters of a wave, if the table has it.
void getMonsterID(std::set<int>& ids, int waveId) {
    if (const tb_mconfig_ItemData* wave = gameData().getConfigOftb_mconfig(std::to_string(waveId)))
        ids.insert(wave->monsterid.begin(), wave->monsterid.end());
}

} // namespace

int LevelMapMgr::getBureauByZhanYi(int chapter, int stage) {
    const tb_zhanyi_ItemData* row = gameData().getZhanYi(chapter, stage);
    return row ? waveCount(*row) : 0;
}

std::vector<int> LevelMapMgr::getFBMainMonstIDList(int chapter, int stage) {
    const tb_zhanyi_ItemData* row = gameData().getZhanYi(chapter, stage);
    if (!row)
        return {};
    // The set keeps a monster that appears in several waves from being listed twice, and sorts the
    // ids.
    std::set<int> ids;
    for (const int waveId : row->mconfig)
        getMonsterID(ids, waveId);
    // 0 is no monster's id here, so it goes before the list is built. Read backwards, the set
    // gives the highest id first: waves of {3, 0, 7} and {7, 5} become 7, 5, 3.
    ids.erase(0);
    return {ids.rbegin(), ids.rend()};
}

void LevelMapMgr::showGameLevelsInfoAni(eng::Vec2 point, eng::Node* parent) {
    constexpr int kFrames = 8;
    constexpr float kFrameSeconds = 0.15F;
    eng::pictures().addSheet("ccbResources/out_ui/gameLevelsInfo.plist", "ccbResources/out_ui/gameLevelsInfo.png");
    std::vector<std::string> thereAndBack;
    // The counter runs to 16 and min folds it back: 8 gives picture 8, 9 gives 17 - 9 = 8 again,
    // and 16 gives 1. One round is thus 16 pictures of 0.15 seconds, or 2.4 seconds.
    for (int i = 1; i <= 2 * kFrames; ++i)
        thereAndBack.push_back(formatText("gameLevelsInfo_%02d.png", std::min(i, 2 * kFrames + 1 - i)));
    parent->addAt(eng::Sprite::create(), point + eng::Vec2(-2, 5), 1)
        ->run(act::forever(act::animate(std::move(thereAndBack), kFrameSeconds)));
}

std::string LevelMapMgr::getAttributesTypeIconName(int attribute) {
    return isAttribute(attribute)
               ? formatText("ccbResources/out_ui/attributes_%d.png", kAttributes[attribute - 1].badge)
               : std::string();
}

std::string LevelMapMgr::getAttributesTypeName(int attribute) {
    return isAttribute(attribute) ? getConfigOfchinese(kAttributes[attribute - 1].key) : std::string();
}

std::string LevelMapMgr::getAttributesTypeDec(int attribute) {
    // The key takes the attribute's own number, not its badge: 2 asks for "pet_attribute_2",
    // though its badge is 3.
    return isAttribute(attribute) ? getLanguageDec(formatText("pet_attribute_%d", attribute)) : std::string();
}
