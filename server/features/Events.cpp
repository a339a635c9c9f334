// The limited-time events.

#include "server/game/Feature.h"

namespace server {
namespace {

// Answers the open-events command with the "id" of each row in limited_events, and registers that
// handler when the server starts.
Json::Value openEvents(Player& me, const JsonView&) {
    const auto idOf = [](const JsonView& row) { return row["id"].asInt(); };
    return ok({{"data", jsonArray(me.tables.tableRows("limited_events"), idOf)}});
}

const Feature kFeature([](Registry& on) { on.command(cmd::kOpenEvents, openEvents); });

} // namespace
} // namespace server
