/*
 * Walks through the friend, mail, chat and guild screens and takes a named shot at each stop.
 * There are no expectations here; a walk fails when something it needs is missing, such as a row
 * that pressRow cannot find. The steps depend on their order, since each press acts on the screen
 * that the one before left open. The guild screens that load data get prepared replies.
 */
#include "tests/game/social/GuildScreens.h"
#include "tests/support/Tour.h"

namespace {

using TourSocial = test::Tour<test::GuildScreens>;
INSTANTIATE_TOUR(TourSocial);

TEST_P(TourSocial, Friends) {
    enterSocialHub();
    shot("social");
    press("shejiao_haoyou");
    shot("social-friends");
    press("haoyou_paixu");
    shot("social-friends-sort");
    press("gongji");
    pressRow("label_name", 1);
    shot("social-friend");
    press("haoyou_shanchu");
    shot("social-friend-remove");
    // The removal is called off, because the next press needs the friend's page.
    press("quxiao");
    press("haoyou_youjian");
    type("Thanks for the help with that boss!\n谢谢你！");
    shot("social-write");
}

TEST_P(TourSocial, NewFriends) {
    enterSocialHub();
    press("shejiao_qingqiu");
    shot("social-requests");
    pressRow("menu_yes", 0);
    shot("social-request-accept");
    press("quxiao");
    press("fanhui");
    press("shejiao_sousuo");
    shot("social-search");
    press("fanhui");
    press("shejiao_yaoqing");
    shot("social-invitation");
}

TEST_P(TourSocial, Mail) {
    enterSocialHub();
    press("shejiao_youjian");
    shot("mail-system");
    pressRow("chakan", 0);
    shot("mail-system-reader");
    press("fanhui");
    press("friendMail");
    shot("mail-friends");
    pressRow("chakan", 0);
    shot("mail-friend-reader");
    press("fanhui");
    press("delAllMail");
    // The friend tab is open, so this empties the friend mails and leaves the system mails alone.
    answerBox("btn_ok");
    shot("mail-empty");
}

TEST_P(TourSocial, Chat) {
    playAtHome();
    hub().setGameBG(false);
    hub().openKeFuLayer();
    rest();
    typeInto("label_input", "How do I evolve a pet? 谢谢");
    press("send");
    // Account 2 is not the open tab, so the shot shows this text as a badge and not in the log.
    server().pushChat(chat::ServiceText{900, 2, 0, "Shop Desk", "Hello"});
    rest();
    shot("service-chat");
}

TEST_P(TourSocial, Guild) {
    playAtHome();
    // Matches the id of Bank Shot Club in kGuilds.
    gameData().playerRecord.guild = 31;
    open<GuildMain>(cmd::kGuildInfo, kInfo);
    shot("guild");
    open<GuildStatus>(cmd::kGuildInfo, kInfo);
    shot("guild-status");
    open<GuildMembers>(cmd::kGuildMembers, kPlayers);
    shot("guild-members");
    open<GuildRank>(cmd::kGuildRanking, kGuilds);
    shot("guild-ranking");
    // Needs no reply of its own: it goes by the guild info loaded above, where place 1 makes the
    // player the leader.
    open<GuildManager>();
    shot("guild-manage");
    open<GuildApply>(cmd::kGuildApplications, kPlayers);
    shot("guild-applications");
    open<GuildCard>();
    type("Friendly bouncers welcome!");
    shot("guild-card");
    open<GuildContribute>();
    typeInto("label01", "2500");
    rest();
    shot("guild-donate");
    open<GuildSkill>(cmd::kGuildSkills, kSkills);
    shot("guild-skills");
}

} // namespace
