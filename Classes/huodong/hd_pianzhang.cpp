/*
 * Configures the shared stage list with its own pictures, caption member and description key;
 * fanhui hands control to the hub's openHuodongZhanchang.
 */
#include "huodong/hd_pianzhang.h"

#include "zhujiemian/zhujiemian.h"

hd_pianzhangLayer::hd_pianzhangLayer()
    : StageList({.rowPicture = "ccbResources/out_ui/zhangjie_hd.png",
                 .buttonPicture = "ccbResources/out_ui/zhangjie_btn1.png",
                 .captionMember = "label_hdstar",
                 .descriptionKey = "guanka_hd02"}) {}

void hd_pianzhangLayer::fanhui() {
    playClick();
    hub().openHuodongZhanchang();
}
