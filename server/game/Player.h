#pragma once

#include "base/ChatProtocol.h"
#include "config/Tables.h"
#include "rules/Milestones.h"
#include "server/game/Character.h"
#include "server/game/Registry.h"
#include "server/game/Reward.h"

namespace server {

class World;

/// One point of stamina comes back in this time.
inline constexpr Time kStaminaSeconds = 600;

/// A character inside a transaction. Whatever is changed, by these functions or directly, is saved when the transaction
/// ends, and the changes to pets, materials and the player's record are pushed to the client.
class Player : public Character {
public:
    Player(World& itsWorld, Character character);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    World& world;
    const Tables& tables;

    [[nodiscard]] int maxStamina() const;
    [[nodiscard]] int bagSize() const;
    [[nodiscard]] int friendLimit() const;
    [[nodiscard]] int vipLevel() const;
    [[nodiscard]] bool inTutorial() const { return guideStep < milestone::kMainTutorialOver; }

    /// Returns the ids of the new pets. The bag and the stamina may overflow.
    std::vector<int> grant(const Reward& reward);
    /// A new level refills the stamina.
    void gainExperience(int amount);

    // Each of these refuses the request, with a fitting message, when the player has too little.
    void spendCrystals(int amount);
    void spendCoins(int amount);
    void spendPoints(int amount);
    void spendStamina(int amount);
    void spendMaterial(int materialId, int count);
    void spendTicket(int number);
    /// Refuses the request when the bag has no free place.
    void requireBagRoom() const;

    /// Refuses the request for an unknown template.
    Pet& addPet(int templateId);
    /// Refuses the request unless the player owns that pet.
    Pet& pet(int petId);
    /// Takes a pet away to be sold or fed, and returns it. Refuses the request if it is locked or in a team.
    Pet takePet(int petId);
    [[nodiscard]] const tb_pet_template_ItemData& templateOf(const Pet& pet) const;
    [[nodiscard]] bool isInTeam(int petId) const;
    /// The pets of the current team, its leader first.
    [[nodiscard]] std::vector<const Pet*> team() const;
    [[nodiscard]] const Pet& leader() const;

    /// Sends a message once the transaction is committed, if the player is online. It goes out before the automatic
    /// pushes, and those before the reply.
    void push(int command, Json::Value body);
    void pushAfterReply(int command, Json::Value body);
    void pushChat(chat::Packet packet);

    template <class Event>
    void emit(const Event& event) {
        Registry::instance().publish(*this, typeid(Event), &event);
    }

private:
    friend class World;

    [[nodiscard]] int sumOverLevels(int levelItemData::*column) const;
    void regenerateStamina();
};

} // namespace server
