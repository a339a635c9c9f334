/*
 * Puts a guild screen on the hub with a canned reply waiting for it. A test calls open with a
 * command and a JSON payload; answer wraps the payload as a successful reply, then the new screen
 * takes the place of the previous one and gets time to settle. The reply is queued before the
 * screen exists, so that it is there for a request sent on opening.
 */
#pragma once

#include "guild/GuildApply.h"
#include "guild/GuildCard.h"
#include "guild/GuildContribute.h"
#include "guild/GuildMain.h"
#include "guild/GuildManager.h"
#include "guild/GuildMembers.h"
#include "guild/GuildRank.h"
#include "guild/GuildSkill.h"
#include "guild/GuildStatus.h"
#include "tests/game/social/SocialTest.h"

namespace test {

/// Opens the guild screens, to which nothing in the game leads, and answers in the place of a guild server.
class GuildScreens : public SocialTest {
protected:
    static constexpr const char* kInfo =
        R"({"deacon_name": "Marigold", "name": "Bank Shot Club", "count": 18, "level": 6,
        "bulletin": "Boss hunt every Friday evening. 欢迎新成员！", "money": 128400, "place": 1, "exp": 5230})";
    static constexpr const char* kPlayers = R"([
        {"id": 11, "name": "Marigold", "place": 1, "level": 40, "donateValue": 52000, "icon": 56},
        {"id": 12, "name": "小星星", "place": 2, "level": 31, "donateValue": 9100, "icon": 12},
        {"id": 13, "name": "Wobble", "place": 5, "level": 8, "donateValue": 300, "icon": 8}])";
    static constexpr const char* kGuilds = R"([
        {"id": 31, "name": "Bank Shot Club", "level": 6, "deaconName": "Marigold"},
        {"id": 32, "name": "弹珠公会", "level": 4, "deaconName": "小星星"},
        {"id": 0, "name": "Slime Time", "level": 1, "deaconName": "Wobble"}])";
    static constexpr const char* kSkills = R"({"defLevel": 3, "atkLevel": 5, "replyLevel": 1})";

    // The data is pasted in as raw JSON, so it must be a complete value: "[]" becomes {"result":
    // true, "data": []}.
    void answer(int command, const std::string& data) {
        prepareReply(command, R"({"result": true, "data": )" + data + "}");
    }

    template <class Screen>
    void open() {
        hub().removeChild1();
        // On the first call screen_ is still empty, so nothing is taken away.
        hub().removeChild(screen_);
        hub().setGameBG(false);
        screen_ = hub().addChild(Screen::create());
        rest();
    }

    template <class Screen>
    void open(int command, const std::string& data) {
        answer(command, data);
        open<Screen>();
    }

private:
    // Held weakly: the hub's children keep the screen alive, not the fixture.
    eng::Weak<eng::Node> screen_;
};

} // namespace test
