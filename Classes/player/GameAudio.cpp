/*
 * Turns track and effect identifiers into file paths for the engine's audio player, and mirrors
 * two on/off switches in the preferences store. Construction loads the switches, or seeds them on
 * a first run, and then preloads the tracks. Music requests are gated by musicOn_ and effect
 * requests by effectsOn_, while pet voices go straight to the player. The two switch setters save
 * at once, and the stop methods go through them before silencing the player.
 */
#include "player/GameAudio.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"

#include <fmt/printf.h>

#include <array>

namespace {

constexpr const char* kMusicKey = "Bgm";
constexpr const char* kEffectsKey = "SoundEffect";
// Tells a stored 0, which means switched off, from a store that has never been filled.
constexpr const char* kSwitchesSavedKey = "isHaveSaveFileXml";
constexpr float kMusicVolume = 0.7F;

/// By eSOUNDEFFECT.
constexpr std::array kEffectNames{"collision1",    "collision2", "collision3", "monster_death",  "reply",
                                  "spskill",       "sppoint",    "cuihuiwu",   "cancel",         "ok",
                                  "victory",       "failute",    "zhongdu",    "texingqianghua", "huixue",
                                  "jianshang",     "buff",       "jiechu",     "yanchi",         "ruodian",
                                  "dilei",         "xuanwo",     "xianjing",   "fanshangbi",     "around_blasting",
                                  "hengshutexing", "sanshe",     "luolei",     "qianghua",       "chenggong",
                                  "diaoluo",       "shouji",     "shifang",    "shanghaijineng", "chidaoju",
                                  "fangzhi",       "xiyin",      "quanping",   "shanxing",       "liansuoshandian",
                                  "fenshen",       "zhiming",    "pengzhuang", "chushou",        "bossdebut",
                                  "s_301",         "zhanshi",    "zhaohuan",   "shengji",        "build",
                                  "super",         "result",     "get",        "getstar"};
// Names are looked up by the enum's value, so a new effect needs its name at the same position.
// This catches a missing name (SE_GETSTAR is 53, hence 54 names) but not two names in the wrong
// order.
static_assert(kEffectNames.size() == GameAudio::SE_GETSTAR + 1);

const char* musicFile(GameAudio::eBGM type) {
    switch (type) {
    case GameAudio::BGM_BATTLE: return "music/BGM/battle.m4a";
    case GameAudio::BGM_BOSS: return "music/BGM/boss.m4a";
    case GameAudio::BGM_BOSS2: return "music/BGM/boss2.m4a";
    default: return "music/BGM/menu.m4a";
    }
}

std::string effectFile(const std::string& name) {
    return fmt::sprintf("music/soundEffect/%s.m4a", name);
}

void saveSwitch(const char* key, bool on) {
    eng::preferences().setInt(key, on ? 1 : 0);
    eng::preferences().flush();
}

} // namespace

GameAudio::GameAudio() {
    initUserData();
    preloadBGM();
}

void GameAudio::initUserData() {
    if (!isHaveSaveFile())
        return;
    musicOn_ = eng::preferences().getInt(kMusicKey) != 0;
    effectsOn_ = eng::preferences().getInt(kEffectsKey) != 0;
}

// Has a side effect: without the marker it switches both on and stores them, so initUserData has
// nothing left to read. The marker is written last, so a first run that is cut short seeds the
// switches again.
bool GameAudio::isHaveSaveFile() {
    if (eng::preferences().getInt(kSwitchesSavedKey) != 0)
        return true;
    setOnBGM(true);
    setOnSoundEffect(true);
    saveSwitch(kSwitchesSavedKey, true);
    return false;
}

void GameAudio::preloadBGM() {
    for (const eBGM type : {BGM_MENU, BGM_BATTLE, BGM_BOSS, BGM_BOSS2})
        eng::audio().preloadMusic(musicFile(type));
}

void GameAudio::setBGM(eBGM type) {
    if (!musicOn_)
        return;
    // Set only past the switch check, so a request made while music is off leaves the earlier
    // track here.
    track_ = type;
    eng::audio().playMusic(musicFile(type), true);
    setBackgroundMusicVolume(kMusicVolume);
}

void GameAudio::setOnBGM(bool on) {
    musicOn_ = on;
    saveSwitch(kMusicKey, on);
}

void GameAudio::stopBGM() {
    setOnBGM(false);
    eng::audio().stopMusic();
}

void GameAudio::setBackgroundMusicVolume(float volume) {
    eng::audio().setMusicVolume(volume);
}

std::string GameAudio::soundEffectFile(eSOUNDEFFECT effect) {
    // The click has a path of its own, with another extension. The range check also keeps the cast
    // index inside the array: SE_VICTORY, 10, gives "music/soundEffect/victory.m4a", while 60 or
    // -1 gives the click.
    if (effect == SE_OK || effect < SE_COLLISION1 || effect > SE_GETSTAR)
        return "music/soundEffect/ok.mp3";
    return effectFile(kEffectNames[static_cast<std::size_t>(effect)]);
}

void GameAudio::setSoundEffect(eSOUNDEFFECT effect) const {
    if (effectsOn_)
        eng::audio().playEffect(soundEffectFile(effect), effect == SE_SUPER);
}

void GameAudio::setSkillSoundEffect(const std::string& name) {
    eng::audio().playEffect(effectFile(name), false);
}

void GameAudio::setOnSoundEffect(bool on) {
    effectsOn_ = on;
    saveSwitch(kEffectsKey, on);
}

void GameAudio::stopSoundEffect() {
    setOnSoundEffect(false);
    eng::audio().stopEffects();
}
