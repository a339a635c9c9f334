/*
 * Fills a grid with the pet templates and shows which of them the player has collected. The
 * collected ids live in the game data, so cells can be drawn from what is already known; the reply
 * to the request sent on loading adds its ids and has the cells drawn again. A cell's index is its
 * place in the template list, and drawing and tapping turn it into a pet through the same helper.
 */
#include "tujian/CollectPetPackage.h"

#include "CData.h"
#include "net/Requests.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// The index must be below cellCount(), which is the size of this same list.
PetRef specimen(int index) {
    return zhujiemian::getPetTempInfo(gameData().getAllTemplatePet().at(static_cast<std::size_t>(index))->id);
}

} // namespace

void CollectPetPackageLayer::bind(eng::Binder& layout) {
    bindGrid(layout, "choose00", "choose01", "choose05");
    setColumns({.tap = ColumnReach::Drawn});
    layout.member("num", number_);
    layout.member("num1", collected_);
    layout.member("num2", total_);
    layout.member("colorLayer", tint_);
    layout.member("node_func", footer_);
    layout.button("fanhui", this, &CollectPetPackageLayer::fanhui);
    layout.button("biandui_paixu", this, &CollectPetPackageLayer::fengxiang);
}

void CollectPetPackageLayer::onLoaded() {
    gameData().openMode = OpenMode::CollectionBook;
    shiftDown({tint_}, 0.5F);
    total_->setNumber(cellCount());
    // Only the title, the counts and the description rise above the list; the buttons stay where the layout has them.
    const int footerZ = footer_->z();
    showGrid("tujian");
    // Puts back the z that was read before showGrid(), whatever that call has made of it.
    footer_->setZ(footerZ);
    listen(cmd::kCollection, this, &CollectPetPackageLayer::rec_408);
    send_408();
}

int CollectPetPackageLayer::cellCount() {
    return static_cast<int>(gameData().getAllTemplatePet().size());
}

void CollectPetPackageLayer::fillCell(Row& cell, int index) {
    const PetRef pet = specimen(index);
    cell.background("ccbResources/out_ui/m_icon3.png");
    // Hazy stands for a template whose id is not among the collected ones.
    cell.icon(sampleCell())->setData(pet, {.hazy = !gameData().getCollectPetID().contains(pet->tempid)});
    // Pads to three digits: 7 gives "No.007", while 1234 keeps its four.
    cell.label(number_, formatText("No.%03d", pet->tempid));
}

void CollectPetPackageLayer::onCellTapped(int index) {
    hub().openXiangQing(specimen(index).get());
}

void CollectPetPackageLayer::send_408() {
    sendAndWait(cmd::kCollection);
}

void CollectPetPackageLayer::rec_408(const Reply& reply) {
    // Comes before the early return, so that the loading display is closed for an unreadable reply
    // too.
    CData::closeLoading();
    if (!reply.parsed())
        return;
    const std::vector<int> templateIds = reply.data().asInts();
    for (const int templateId : templateIds)
        gameData().setCollectPetID(templateId);
    // Counts the entries of this reply, not the ids held in the game data.
    collected_->setNumber(std::ssize(templateIds));
    list()->reload();
}

void CollectPetPackageLayer::fanhui() {
    playClick();
    hub().openzhuangtaiLoad();
}
