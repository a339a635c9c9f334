/*
 * Writes a count and a name beside each material slot and turns a tap on a slot into the fusing
 * popup. The slot's tag carries the material's id all the way: it picks both texts, and a tap
 * hands it on through the hub.
 */
#include "sucai/sucai.h"

#include "sucai/Materials.h"
#include "sucai/sucai_tishi.h"
#include "zhujiemian/zhujiemian.h"

void sucaiLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.members("label_bg%d", slots_);
    layout.member("label_count", count_);
    layout.member("materialName", name_);
    layout.member("node_ui", content_);
    layout.button("sucai", this, &sucaiLayer::sucaiMenu);
    layout.button("fanhui", this, &sucaiLayer::fanhui);
}

void sucaiLayer::onLoaded() {
    shiftDown({content_}, 0.5F);
    frame_.show("sucai");
    showStuffCount();
}

void sucaiLayer::showStuffCount() {
    for (eng::Button* slot : slots_) {
        // The two templates stand by the first slot.
        const eng::Vec2 origin = slots_.front()->position() - slot->position();
        content_->addChild(labelLike(count_, std::to_string(hub().getStuffCount(slot->tag())), origin));
        content_->addChild(labelLike(name_, materialName(slot->tag()), origin));
    }
}

void sucaiLayer::sucaiMenu(eng::Node* slot) {
    playClick();
    // Set before the popup is created, because sucai_tishiLayer::onLoaded() takes its material
    // from here.
    hub().selectedStuffId = slot->tag();
    addChild(sucai_tishi::create(), kAboveListZ + 1);
}

void sucaiLayer::fanhui() {
    playClick();
    hub().openHuanShou();
}
