#pragma once

#include "server/game/Character.h"
#include "server/game/Reward.h"

namespace server {

class Player;

/// The client shows the text of `titleKey`, or `text` as it stands when there is no key. The attachment is paid when
/// the player claims it.
void sendSystemMail(Player& to, const std::string& titleKey, const std::string& text = {},
                    const Reward& attachment = {});

void sendFriendMail(Player& to, const Player& from, const std::string& text, Time sent);

} // namespace server
