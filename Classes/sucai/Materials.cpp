/*
 * Finds a material's table row by id and makes a picture path or a display name from it, either
 * one empty without a row.
 */
#include "sucai/Materials.h"

#include "CData.h"

std::string materialPicture(int materialId) {
    const tb_stuff* material = gameData().getConfigOftb_stuff(materialId);
    return material ? formatText("ccbResources/out_ui/%s.png", material->icon) : std::string();
}

std::string materialName(int materialId) {
    const tb_stuff* material = gameData().getConfigOftb_stuff(materialId);
    return material ? getLanguageDec(material->item_name) : std::string();
}
