// Invitation codes. Every player has one to hand out, and may enter one other; both sides get a gift by mail.

#include "server/features/Mail.h"
#include "server/game/Feature.h"
#include "server/game/TypedCode.h"

namespace server {
namespace {

const Reward kGuestGift{.coins = 2000, .crystals = 50};
const Reward kHostGift{.crystals = 20, .points = 200};

struct Invitations {
    static constexpr const char* kSection = "invitations";
    bool used = false;
    int guests = 0;
    STORED_FIELDS(used, guests)
};

/// Six signs that cannot be mistaken for each other. The factor is odd, so no two ids share a code.
std::string codeOf(const Player& player) {
    constexpr std::string_view kSigns = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    constexpr std::uint32_t kScramble = 2654435761U;
    std::string code(6, ' ');
    std::uint32_t number = static_cast<std::uint32_t>(player.id) * kScramble;
    for (char& sign : code) {
        sign = kSigns[number % kSigns.size()];
        number /= kSigns.size();
    }
    return code;
}

Player* ownerOf(World& world, const std::string& code) {
    for (Player* player : world.allPlayers()) {
        if (codeOf(*player) == code)
            return player;
    }
    return nullptr;
}

Json::Value useInvitation(Player& me, const JsonView& request) {
    require(!std::exchange(me.section<Invitations>().used, true), "server_invitationUsed");
    Player& host = required(ownerOf(me.world, typedCode(request["invitation"].asString())), "server_codeUnknown");
    require(&host != &me, "server_invitationOwn");
    ++host.section<Invitations>().guests;
    sendSystemMail(me, "server_mailInvited", {}, kGuestGift);
    sendSystemMail(host, "server_mailInviter", {}, kHostGift);
    return ok();
}

void describe(Player& me, const event::DescribePlayer& record) {
    const auto& invitations = me.section<Invitations>();
    record.data["invitation_code"] = codeOf(me);
    record.data["useinvitation"] = invitations.used;
    record.data["inviteRewardCount"] = invitations.guests;
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kUseInvitation, useInvitation);
    on.event<event::DescribePlayer>(describe);
});

} // namespace
} // namespace server
