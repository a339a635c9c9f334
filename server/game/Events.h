#pragma once

#include "base/ChatProtocol.h"

#include <json/forwards.h>

#include <vector>

/// What happens to a player. One feature emits an event (`me.emit(event::PetEvolved{...})`) and others subscribe to it;
/// they run at once, in the same transaction. Any type can be an event, so a feature may declare more of its own.
namespace server::event {

// Emitted by the core.

/// The character exists, with its starter. Emitted for every character, before the next two.
struct CharacterCreated {};
/// The character starts past the tutorial and should be given something to look at. The seeded players exist.
struct VeteranCreated {};
/// The character is one of the server's own. Emitted once all of them exist.
struct PlayerSeeded {};
/// The game has begun. The client has no hub yet, so nothing is pushed to it.
struct LoggedIn {
    bool firstToday = false;
};
/// The player is back on a new connection, and may have missed any push that went to the old one.
struct Reconnected {};
/// Every few seconds while the player is online.
struct Heartbeat {};
/// A command has been carried out, and is about to be answered.
struct RequestHandled {
    int command = 0;
};
struct ChatReceived {
    const chat::Packet& packet;
};
/// The local store has sold a product. The feature that knows the product pays it out, or refuses.
struct ProductBought {
    int product = 0;
};
/// The player's record is being written for the client: a feature fills in the members that it is in charge of.
struct DescribePlayer {
    Json::Value& data;
};
struct LevelReached {
    int level = 0;
};
struct CrystalsSpent {
    int amount = 0;
};
struct CoinsSpent {
    int amount = 0;
};
struct StaminaSpent {
    int amount = 0;
};
struct PetGained {
    int petId = 0, templateId = 0;
};

// Emitted by features.

struct GuideStepReached {
    int step = 0;
};
struct Recharged {
    int product = 0;
    int crystals = 0; ///< as counted for the VIP level: without any bonus
};
struct StaminaBought {};
struct BattleStarted {
    int chapter = 0, stage = 0, dungeonType = 0;
};
struct BattleWon {
    int chapter = 0, stage = 0, dungeonType = 0;
    int stars = 0;
    bool firstClear = false;
    int bestCombo = 0, totalCombo = 0, weakPointHits = 0, skillsUsed = 0;
};
struct BattleShared {};
struct PetsDrawn {
    int drawType = 0; ///< 1 for friendship points, 2 for crystals
    std::vector<int> petIds;
};
struct PetEnhanced {
    int petId = 0, petsFed = 0;
};
struct PetEvolved {
    int petId = 0;
};
struct PetsSold {
    int count = 0;
};
struct MaterialSynthesized {
    int materialId = 0;
};
/// Emitted for each of the two.
struct FriendAdded {
    int friendId = 0, friendCount = 0;
};
struct MailSent {};

} // namespace server::event
