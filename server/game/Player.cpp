/*
 * Holds the rules by which a player's balances, level, pets and teams change. Gains are clamped by
 * add, while spending goes through take, which refuses a request that the balance cannot cover.
 * Many changes emit an event at once, so subscribers run in the middle of the calling method and
 * see the state as it is by then. Messages to clients are merely queued in the World's outbox, and
 * Realm::transact sends them after the commit.
 */
#include "server/game/Player.h"

#include "server/game/Events.h"
#include "server/game/Replies.h"
#include "server/game/World.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kMaxBalance = 999'999'999;
/// Level 5 opens the events, whose hint must not interrupt the tutorial.
constexpr int kMaxTutorialLevel = 4;
/// The client gives its made-up pets ids below this.
constexpr int kFirstPetId = 10001;

void add(int& balance, int amount) {
    // The sum is made in 64 bits so that it cannot overflow before it is clamped: 999,999,990 plus
    // 20 gives 999,999,999. A negative amount stops at 0.
    balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, kMaxBalance));
}

void take(int& balance, int amount, const char* shortageKey) {
    // Subtracting a negative amount would raise the balance, so it is refused.
    require(amount >= 0);
    require(balance >= amount, shortageKey);
    balance -= amount;
}

} // namespace

Player::Player(World& itsWorld, Character character)
    : Character(std::move(character)), world(itsWorld), tables(itsWorld.tables()) {}

// The table columns hold what each level adds, not totals. With 50, 2 and 2 for the first three
// levels, a player of level 3 gets 54. Levels without a row add nothing.
int Player::sumOverLevels(int levelItemData::*column) const {
    int sum = 0;
    for (int reached = 1; reached <= level; ++reached) {
        if (const levelItemData* row = tables.getConfigOfLevel(reached))
            sum += row->*column;
    }
    return sum;
}

int Player::maxStamina() const {
    return sumOverLevels(&levelItemData::addenergycount);
}

int Player::bagSize() const {
    return sumOverLevels(&levelItemData::addpackageSize) + extraBagSlots;
}

int Player::friendLimit() const {
    return sumOverLevels(&levelItemData::addfriendCount) + extraFriendSlots;
}

// Climbs the packages from 1 until one is missing or costs more than was recharged. With
// thresholds of 10 and 50, a total of 30 gives level 1 and exactly 50 gives level 2.
int Player::vipLevel() const {
    for (int reached = 0;; ++reached) {
        const tb_vip_package_config* next = tables.getConfigOfVIPPackage(reached + 1);
        if (!next || next->gold > recharged)
            return reached;
    }
}

void Player::regenerateStamina() {
    const int missing = maxStamina() - stamina;
    const Time grown = (world.now() - staminaTime) / kStaminaSeconds;
    if (missing <= 0 || grown <= 0)
        return;
    stamina += static_cast<int>(std::min<Time>(grown, missing));
    // Time short of a whole point is kept: after 1500 seconds 2 points are added and the clock
    // moves by 1200, leaving 300 towards the next. Once the stamina is full, the rest is dropped
    // and the clock starts from now.
    staminaTime = grown >= missing ? world.now() : staminaTime + grown * kStaminaSeconds;
}

std::vector<int> Player::grant(const Reward& reward) {
    add(stamina, reward.stamina);
    add(coins, reward.coins);
    add(crystals, reward.crystals);
    add(points, reward.points);
    for (const auto& [materialId, count] : reward.materials)
        add(materials[materialId], count);
    for (const auto& [number, count] : reward.tickets)
        add(tickets[number], count);

    std::vector<int> petIds;
    for (const int templateId : reward.pets)
        petIds.push_back(addPet(templateId).id);
    return petIds;
}

// One gain can pass several levels. With 90 held, 200 gained and levels that need 100 and then
// 150, the player rises twice and keeps 40.
void Player::gainExperience(int amount) {
    add(exp, amount);
    while (const levelItemData* row = tables.getConfigOfLevel(level)) {
        if (exp < row->ExpRequired)
            return;
        if (!tables.getConfigOfLevel(level + 1) || (inTutorial() && level >= kMaxTutorialLevel)) {
            // At the last level, or at the tutorial's limit, experience is held one short of the
            // requirement and the surplus is lost. The next gain after the tutorial can then raise
            // the level.
            exp = std::max(row->ExpRequired - 1, 0);
            return;
        }
        exp -= row->ExpRequired;
        ++level;
        // The larger value is kept, so stamina above the maximum is not cut by a new level.
        stamina = std::max(stamina, maxStamina());
        emit(event::LevelReached{level});
    }
}

void Player::spendCrystals(int amount) {
    // Zero is a valid price, but it emits no event, so subscribers see positive amounts.
    take(crystals, amount, "server_lackCrystals");
    if (amount > 0)
        emit(event::CrystalsSpent{amount});
}

void Player::spendCoins(int amount) {
    take(coins, amount, "server_lackCoins");
    if (amount > 0)
        emit(event::CoinsSpent{amount});
}

void Player::spendPoints(int amount) {
    take(points, amount, "server_lackPoints");
}

void Player::spendStamina(int amount) {
    take(stamina, amount, "server_lackStamina");
    if (amount > 0)
        emit(event::StaminaSpent{amount});
}

void Player::spendMaterial(int materialId, int count) {
    // Looking up a material inserts an entry for it, so a count of zero returns before it can
    // leave an empty one behind.
    if (count != 0)
        take(materials[materialId], count, "server_lackMaterials");
}

void Player::spendTicket(int number) {
    take(tickets[number], 1, "server_lackTicket");
}

void Player::requireBagRoom() const {
    require(std::ssize(pets) < bagSize(), "server_bagFull");
}

Pet& Player::addPet(int templateId) {
    require(tables.getConfigOftb_pet_template(templateId) != nullptr);
    const int petId = world.nextId("pet", kFirstPetId);
    Pet& added = pets[petId] = {.id = petId, .templateId = templateId};
    // The pet is already in the collection here, so subscribers can look it up by its id.
    emit(event::PetGained{petId, templateId});
    return added;
}

Pet& Player::pet(int petId) {
    require(pets.contains(petId), "server_noSuchPet");
    return pets.at(petId);
}

Pet Player::takePet(int petId) {
    // The lookup also refuses an unknown id, so extract below is sure to find a pet.
    require(!pet(petId).locked, "server_petLocked");
    require(!isInTeam(petId), "server_petInTeam");
    return pets.extract(petId).mapped();
}

const tb_pet_template_ItemData& Player::templateOf(const Pet& pet) const {
    // A pet whose template an update has removed must not lock its owner out.
    static const tb_pet_template_ItemData kUnknown;
    const auto* kind = tables.getConfigOftb_pet_template(pet.templateId);
    return kind ? *kind : kUnknown;
}

bool Player::isInTeam(int petId) const {
    return std::find(teams.begin(), teams.end(), petId) != teams.end();
}

// The teams lie one after another in a single list, and teamIndex counts from 1, so team 2 starts
// at place kTeamSize. Places whose id matches no owned pet are skipped, and the result may be
// shorter than a full team or empty.
std::vector<const Pet*> Player::team() const {
    std::vector<const Pet*> members;
    for (int place = 0; place < kTeamSize; ++place) {
        if (const auto member = pets.find(teams.at((teamIndex - 1) * kTeamSize + place)); member != pets.end())
            members.push_back(&member->second);
    }
    return members;
}

const Pet& Player::leader() const {
    const auto members = team();
    require(!members.empty(), "server_teamNeedsLeader");
    return *members.front();
}

void Player::push(int command, Json::Value body) {
    world.outbox_.beforeReply.push_back({id, command, std::move(body)});
}

void Player::pushAfterReply(int command, Json::Value body) {
    world.outbox_.afterReply.push_back({id, command, std::move(body)});
}

void Player::pushChat(chat::Packet packet) {
    world.outbox_.chat.push_back({id, std::move(packet)});
}

} // namespace server
