// The package that each VIP level gives once. Its contents stand in its row of tb_vip_package.

#include "server/game/Feature.h"

namespace server {
namespace {

struct VipPackages {
    static constexpr const char* kSection = "vipPackages";
    std::set<int> claimed;
    STORED_FIELDS(claimed)
};

Json::Value vipInfo(Player& me, const JsonView&) {
    Json::Value waiting = jsonArray();
    // At VIP level 0 the loop does not run and the list is empty. At level 3 with only 1 claimed,
    // it holds 2 and 3.
    for (int level = 1; level <= me.vipLevel(); ++level) {
        if (!me.section<VipPackages>().claimed.contains(level))
            waiting.append(level);
    }
    return okData({{"level", me.vipLevel()}, {"gold", me.recharged}, {"reward", waiting}});
}

Json::Value claimPackage(Player& me, const JsonView& request) {
    const int level = request["level"].asInt();
    require(level >= 1 && level <= me.vipLevel(), "server_vipTooLow");
    // insert reports whether the level was new, so one call both checks and records the claim. It
    // comes after the range check, so a refused level is never recorded.
    require(me.section<VipPackages>().claimed.insert(level).second, kAlreadyClaimed);
    for (const JsonView& row : me.tables.tableRows("tb_vip_package")) {
        if (row["level"].asInt() == level)
            me.grant(Reward::fromJson(row["contents"]));
    }
    return ok();
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kVipInfo, vipInfo);
    on.command(cmd::kBuyVipPackage, claimPackage);
    // The VIP level follows from the crystals bought, so a purchase may open new packages; the
    // client is sent the list unasked.
    on.event<event::Recharged>([](Player& me, auto) { me.push(cmd::kVipInfo, vipInfo(me, {})); });
});

} // namespace
} // namespace server
