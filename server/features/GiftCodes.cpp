// Gift codes, each good once for every player. They are public: the welcome bulletin names them.

#include "server/game/Feature.h"
#include "server/game/TypedCode.h"

namespace server {
namespace {

// Pays the fixed reward of a code that a player types in: the text goes through typedCode, is
// looked up in this table and entered in the player's stored set of used codes, and only then is
// the reward granted.
const std::map<std::string, Reward> kGifts = {
    {"WELCOME", {.coins = 5000, .crystals = 100, .points = 400}},
    {"SNACKTIME", {.stamina = 20, .pets = {239, 239}, .materials = {{11, 2}}}},
};

struct GiftCodes {
    static constexpr const char* kSection = "giftCodes";
    std::set<std::string> used;
    STORED_FIELDS(used)
};

Json::Value redeem(Player& me, const JsonView& request) {
    const std::string code = typedCode(request["code"].asString());
    require(kGifts.contains(code), "server_codeUnknown");
    // insert reports false for a code already in the set. Unknown codes are refused before this,
    // so they never fill it.
    require(me.section<GiftCodes>().used.insert(code).second, "server_codeUsed");
    me.grant(kGifts.at(code));
    return ok({{"data", kGifts.at(code).summary()}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kRedeemCode, redeem);
    on.event<event::DescribePlayer>([](Player&, auto record) { record.data["codePack"] = true; });
});

} // namespace
} // namespace server
