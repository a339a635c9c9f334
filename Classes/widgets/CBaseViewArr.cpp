#include "widgets/CBaseViewArr.h"

#include "CData.h"

namespace {

void saveTeamsAndOpenHome() {}

} // namespace

void CBaseViewArr::bind(eng::Binder& layout) {
    layout.optionalButton("menuitemReturn", this, &CBaseViewArr::onEventReturnClick);
}

void CBaseViewArr::onEventReturnClick() {
    playClick();
    gameData().openMode = OpenMode::Home;
    saveTeamsAndOpenHome();
}
