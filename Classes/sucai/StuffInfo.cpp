/*
 * Shows the material whose id is selected in gameData(). The id is read once, on loading, so it
 * has to be set before this screen opens.
 */
#include "sucai/StuffInfo.h"

#include "CData.h"
#include "sucai/Materials.h"
#include "widgets/Row.h"
#include "zhujiemian/zhujiemian.h"

void StuffInfoLayer::bind(eng::Binder& layout) {
    layout.member("sucai_name", name_);
    layout.member("count", count_);
    layout.members("label_type%d", titles_);
    layout.members("label_tip%d", descriptions_);
    layout.members("spirit%d", plates_);
    layout.member("sucai", picturePlace_);
    layout.member("node_ui", content_);
    layout.button("fanhui", this, &StuffInfoLayer::fanhui);
}

void StuffInfoLayer::onLoaded() {
    shiftDown({content_}, 0.5F);
    const int materialId = gameData().getSelectStuffId();
    name_->setText(materialName(materialId));
    count_->setNumber(hub().getStuffCount(materialId));
    addBeside(eng::Sprite::create(materialPicture(materialId)), picturePlace_);

    const tb_stuff* row = gameData().getConfigOftb_stuff(materialId);
    // Without a table row an empty tb_stuff stands in, so the loop needs no check of its own and
    // hides the plates.
    const tb_stuff material = row ? *row : tb_stuff();
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i]->setText(getLanguageDec(material.title[i]));
        descriptions_[i]->setText(getLanguageDec(material.describe[i]));
        // The description decides: a title without one does not keep its plate visible.
        plates_[i]->setVisible(!material.describe[i].empty());
    }
}

void StuffInfoLayer::fanhui() {
    playClick();
    hub().openJinhua();
}
