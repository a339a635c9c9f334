/*
 * Asks PlayerMgr for music and effects and compares what reaches the fixture's audio record: the
 * current music, its volume, the effects played and those that loop. The two switches are kept in
 * the preferences, which is why one test stops the engine and starts it again.
 */
#include "PlayerMgr.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Game.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using GameAudioTest = test::GameStage;

TEST_F(GameAudioTest, TheSwitchesStartOnAndOutlastARestart) {
    EXPECT_TRUE(PlayerMgr::GetInstance()->getOnBGM());
    for (const char* key : {"Bgm", "SoundEffect", "isHaveSaveFileXml"})
        EXPECT_EQ(eng::preferences().getInt(key), 1) << key;

    PlayerMgr::GetInstance()->stopBGM();
    stopEngine();
    startStage();
    EXPECT_FALSE(PlayerMgr::GetInstance()->getOnBGM());
    EXPECT_TRUE(PlayerMgr::GetInstance()->getOnSoundEffect());
}

TEST_F(GameAudioTest, MusicAskedForWhileItIsOffIsLost) {
    PlayerMgr& player = *PlayerMgr::GetInstance();
    player.setBGM(PlayerMgr::BGM_BOSS);
    EXPECT_FLOAT_EQ(audio.volume, 0.7F);
    player.stopBGM();
    player.setBGM(PlayerMgr::BGM_BATTLE);
    // Turning the switch back on starts nothing by itself. The battle music asked for in between
    // was not remembered either, so the type is still the boss music.
    player.setOnBGM(true);
    EXPECT_EQ(audio.music, "");
    player.setBGM(player.getBGMType());
    EXPECT_EQ(audio.music, "music/BGM/boss.m4a");
}

TEST_F(GameAudioTest, EveryEffectHasItsFileAndOnlyOneLoops) {
    PlayerMgr& player = *PlayerMgr::GetInstance();
    for (int effect = 0; effect <= PlayerMgr::SE_GETSTAR; ++effect)
        player.setSoundEffect(static_cast<PlayerMgr::eSOUNDEFFECT>(effect));
    EXPECT_THAT(audio.looping, ElementsAre("music/soundEffect/super.m4a"));

    audio.effects.clear();
    // None of these numbers has an effect of its own, so each falls back to the file of SE_OK.
    for (const int effect : {9, 54, -1})
        player.setSoundEffect(static_cast<PlayerMgr::eSOUNDEFFECT>(effect));
    EXPECT_THAT(audio.effects, Each("music/soundEffect/ok.mp3"));

    audio.effects.clear();
    player.stopSoundEffect();
    player.setSoundEffect(PlayerMgr::SE_OK);
    // Skill sounds do not ask the switch: SE_OK stays silent after stopSoundEffect(), while this
    // one is played.
    PlayerMgr::setSkillSoundEffect("s_301");
    EXPECT_TRUE(audio.looping.empty());
    EXPECT_THAT(audio.effects, ElementsAre("music/soundEffect/s_301.m4a"));
}

} // namespace
