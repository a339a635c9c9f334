#include "sucai/Materials.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

std::string materialPicture(int materialId) {
    const tb_stuff* material = gameData().getConfigOftb_stuff(materialId);
    return material ? formatText("ccbResources/out_ui/%s.png", material->icon) : std::string();
}

std::string materialName(int materialId) {
    const tb_stuff* material = gameData().getConfigOftb_stuff(materialId);
    return material ? getLanguageDec(material->item_name) : std::string();
}

bool hasMaterials(const std::array<int, 5>& ids, const std::array<int, 5>& counts) {
    return std::ranges::equal(ids, counts,
                              [](int id, int count) { return id == 0 || hub().getStuffCount(id) >= count; });
}
