#pragma once

#include <string>

/// Plays the game's music and sound effects, and keeps their two switches in the settings store.
class GameAudio {
public:
    enum eBGM : int { BGM_NONE = 0, BGM_MENU = 2, BGM_BATTLE = 3, BGM_BOSS = 4, BGM_BOSS2 = 5 };

    enum eSOUNDEFFECT : int {
        SE_COLLISION1 = 0, ///< the ball hits a monster
        SE_COLLISION2 = 1, ///< the ball hits a fixed obstacle
        SE_COLLISION3 = 2, ///< the ball hits a wall
        SE_MONSTER_DEATH = 3,
        SE_REPLY = 4, ///< recovery
        SE_SPSKILL = 5,
        SE_SPPOINT = 6,
        SE_CUIHUIWU = 7, ///< a breakable obstacle
        SE_CANCEL = 8,
        SE_OK = 9, ///< the click of every button
        SE_VICTORY = 10,
        SE_FAILUTE = 11,        ///< defeat
        SE_ZHONGDU = 12,        ///< poison
        SE_TEXINGQIANGHUA = 13, ///< a trait is boosted
        SE_HUIXUE = 14,         ///< healing
        SE_JIANSHANG = 15,      ///< damage is reduced
        SE_BUFF = 16,
        SE_JIECHU = 17,     ///< dispelling
        SE_YANCHI = 18,     ///< delaying
        SE_RUODIAN = 19,    ///< a weak point
        SE_DILEI = 20,      ///< a mine
        SE_XUANWO = 21,     ///< a vortex
        SE_XIANJING = 22,   ///< a trap
        SE_FANSHANGBI = 23, ///< a spiked wall
        SE_AROUND_BLASTING = 24,
        SE_HENGSHUTEXING = 25,   ///< a beam
        SE_SANSHE = 26,          ///< scatter shot
        SE_LUOLEI = 27,          ///< a thunderbolt
        SE_QIANGHUA = 28,        ///< enhancement or evolution starts
        SE_CHENGGONG = 29,       ///< success
        SE_DIAOLUO = 30,         ///< a drop
        SE_SHOUJI = 31,          ///< taking a hit
        SE_SHIFANG = 32,         ///< a skill is released
        SE_SHANGHAIJINENG = 33,  ///< a damage skill
        SE_CHIDAOJU = 34,        ///< a prop is picked up
        SE_FANGZHI = 35,         ///< a prop is placed
        SE_XIYIN = 36,           ///< attraction
        SE_QUANPING = 37,        ///< a full-screen attack
        SE_SHANXING = 38,        ///< a fan-shaped attack
        SE_LIANSUOSHANDIAN = 39, ///< chain lightning
        SE_FENSHEN = 40,         ///< clones
        SE_ZHIMING = 41,         ///< a critical hit
        SE_PENGZHUANG = 42,      ///< a collision
        SE_CHUSHOU = 43,         ///< a sale
        SE_BOSSDEBUT = 44,
        SE_S_301 = 45,
        SE_ZHANSHI = 46,  ///< a new pet is shown
        SE_ZHAOHUAN = 47, ///< summoning
        SE_SHENGJI = 48,  ///< the player's level rises
        SE_BUILD = 49,    ///< the character is created
        SE_SUPER = 50,    ///< the full power gauge; the only one that loops
        SE_RESULT = 51,
        SE_GET = 52,
        SE_GETSTAR = 53,
    };

    /// Loops a track from its start; any unknown one is the menu's. While music is off the request is lost.
    void setBGM(eBGM type);
    /// The track that was last started.
    [[nodiscard]] eBGM getBGMType() const { return track_; }
    /// Only sets the switch: no music starts or stops.
    void setOnBGM(bool on);
    [[nodiscard]] bool getOnBGM() const { return musicOn_; }
    /// Switches the music off, and stops it.
    void stopBGM();
    static void setBackgroundMusicVolume(float volume);

    /// Any unknown effect is the click.
    void setSoundEffect(eSOUNDEFFECT effect) const;
    /// Plays a pet's voice by name, whatever the switch says.
    static void setSkillSoundEffect(const std::string& name);
    void setOnSoundEffect(bool on);
    [[nodiscard]] bool getOnSoundEffect() const { return effectsOn_; }
    /// Switches the effects off, and stops those that play.
    void stopSoundEffect();
    static std::string soundEffectFile(eSOUNDEFFECT effect);

protected:
    GameAudio();

private:
    void initUserData();
    bool isHaveSaveFile();
    static void preloadBGM();

    eBGM track_ = BGM_NONE;
    bool musicOn_ = false;
    bool effectsOn_ = false;
};
