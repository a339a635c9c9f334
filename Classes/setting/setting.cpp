/*
 * Lets the player switch music and sound effects on and off. bind must run before onLoaded, which
 * already uses the bound nodes. Each tap changes the shared audio object and then calls
 * showSwitches, which reads the state back from it, since the screen keeps no copy of its own.
 */
#include "setting/setting.h"

#include "PlayerMgr.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// Narrows the PlayerMgr singleton to its audio side, the one part of it that this screen uses.
GameAudio& audio() {
    return *PlayerMgr::GetInstance();
}

} // namespace

void settingLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("node_ui", content_);
    layout.member("yinyue_on", musicOn_);
    layout.member("yinyue_off", musicOff_);
    layout.member("yinxiao_on", effectsOn_);
    layout.member("yinxiao_off", effectsOff_);
    layout.button("yinyue_on", this, &settingLayer::yinyue_on);
    layout.button("yinyue_off", this, &settingLayer::yinyue_off);
    layout.button("yinxiao_on", this, &settingLayer::yinxiao_on);
    layout.button("yinxiao_off", this, &settingLayer::yinxiao_off);
    layout.button("fanhui", this, &settingLayer::fanhui);
}

void settingLayer::onLoaded() {
    shiftDown({content_}, 0.5F);
    frame_.show("shezhi");
    showSwitches();
}

void settingLayer::yinyue_on() {
    playClick();
    audio().setOnBGM(true);
    // Passes the current track type back in, so switching the music on does not change which track
    // is chosen.
    audio().setBGM(audio().getBGMType());
    showSwitches();
}

void settingLayer::yinyue_off() {
    playClick();
    audio().stopBGM();
    showSwitches();
}

void settingLayer::yinxiao_on() {
    playClick();
    audio().setOnSoundEffect(true);
    showSwitches();
}

void settingLayer::yinxiao_off() {
    playClick();
    audio().stopSoundEffect();
    showSwitches();
}

void settingLayer::fanhui() {
    playClick();
    hub().openQita();
}

void settingLayer::showSwitches() {
    // Only the button that would change something is enabled: while music is on, musicOff_ can be
    // tapped and musicOn_ cannot.
    musicOn_->setEnabled(!audio().getOnBGM());
    musicOff_->setEnabled(audio().getOnBGM());
    effectsOn_->setEnabled(!audio().getOnSoundEffect());
    effectsOff_->setEnabled(audio().getOnSoundEffect());
}
