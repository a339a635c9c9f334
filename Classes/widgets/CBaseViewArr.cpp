#include "widgets/CBaseViewArr.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

void CBaseViewArr::bind(eng::Binder& layout) {
    layout.optionalButton("menuitemReturn", this, &CBaseViewArr::onEventReturnClick);
}

void CBaseViewArr::onEventReturnClick() {
    playClick();
    gameData().openMode = OpenMode::Home;
    hub().send_2307();
    hub().openzhuangtaiLoad();
}
