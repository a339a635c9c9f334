#pragma once

#include "base/Json.h"

namespace bench {

/// Rows with the members that any of the lists of the shops and events reads.
inline Json::Value replyRows() {
    constexpr int kRows = 12;
    Json::Value all = jsonArray();
    for (int n = 1; n <= kRows; ++n) {
        const Json::Value rewards = jsonArray({jsonArray({1, 100 * n, 1}), jsonArray({5, n, 1}), jsonArray({6, n, 2})});
        all.append(jsonObject({{"id", n},
                               {"money", 10 * n},
                               {"coin", 60 * n},
                               {"gold", n},
                               {"pet", jsonArray({n})},
                               {"total", 100 * n},
                               {"minRank", n},
                               {"maxRank", n},
                               {"rank", n},
                               {"nickname", "Rival"},
                               {"targetPoint", 100 * n},
                               {"data", rewards}}));
    }
    return all;
}

/// What the screen of an event is sent.
inline Json::Value eventData() {
    return jsonObject({{"title", "An event"},
                       {"showPet", jsonArray({220})},
                       {"rank", replyRows()},
                       {"reward", replyRows()},
                       {"rewardData", replyRows()}});
}

} // namespace bench
