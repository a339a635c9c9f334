/*
 * Ties the return button, which a layout may leave out, to returnHome().
 */
#include "widgets/CBaseViewArr.h"

#include "zhujiemian/Shortcuts.h"

void CBaseViewArr::bind(eng::Binder& layout) {
    layout.optionalButton("menuitemReturn", this, &CBaseViewArr::onEventReturnClick);
}

void CBaseViewArr::onEventReturnClick() {
    playClick();
    returnHome();
}
