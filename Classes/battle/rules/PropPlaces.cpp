/*
 * Chooses where props appear in a wave and which prop is drawn. The object holds two shrinking
 * lists of places: some conditions strike a place out for good, others only exclude it from the
 * current draw. Both getters finish in anyExcept(), which picks at random from what is left.
 */
#include "battle/rules/PropPlaces.h"

#include "battle/rules/Reach.h"

namespace battle {
namespace {

constexpr float kPlaceHalfSize = 32;
constexpr float kBallClearance = 50;

bool contains(const PropPlaces::Points& points, eng::Vec2 point) {
    // Finds a place only if the prop is listed at the coordinates that were handed out.
    return std::find(points.begin(), points.end(), point) != points.end();
}

template <class Predicate>
std::optional<eng::Vec2> anyExcept(PropPlaces::Points places, Predicate unfit, eng::Random& random) {
    // The list was passed by value, so this leaves the caller's places untouched.
    std::erase_if(places, unfit);
    if (places.empty())
        return std::nullopt;
    return places[random.below(static_cast<int>(places.size()))];
}

} // namespace

PropPlaces::PropPlaces(Points pickupPlaces, Points trapPlaces, const Points& obstacles)
    : pickupPlaces_(std::move(pickupPlaces)), trapPlaces_(std::move(trapPlaces)) {
    for (const eng::Vec2 obstacle : obstacles) {
        // Only pickup places are thinned out. A place exactly 32 away on either axis stays.
        std::erase_if(pickupPlaces_, [obstacle](eng::Vec2 place) {
            return std::abs(place.x - obstacle.x) < kPlaceHalfSize && std::abs(place.y - obstacle.y) < kPlaceHalfSize;
        });
    }
}

std::optional<eng::Vec2> PropPlaces::getPosIndex(const Points& pickups, eng::Vec2 ball, eng::Random& random) {
    std::erase_if(pickupPlaces_, [&pickups](eng::Vec2 place) { return contains(pickups, place); });
    const auto nearBall = [ball](eng::Vec2 place) {
        // Within 82 points of the ball on both axes a place is unfit, but only for this draw; it
        // counts again once the ball has moved on.
        return withinSquare(place, ball, kPlaceHalfSize + kBallClearance);
    };
    return anyExcept(pickupPlaces_, nearBall, random);
}

std::optional<eng::Vec2> PropPlaces::getDebuffPos(const Points& traps, const std::vector<eng::Rect>& monsters,
                                                  eng::Random& random) {
    for (const eng::Rect& monster : monsters) {
        const auto covered = std::find_if(trapPlaces_.begin(), trapPlaces_.end(),
                                          [&monster](eng::Vec2 place) { return monster.contains(place); });
        // This is permanent and happens on each call, so a monster standing over two places uses
        // up the second on the next call.
        if (covered != trapPlaces_.end())
            trapPlaces_.erase(covered);
    }
    // Unlike pickup places, a trap's place becomes free again when the trap is gone.
    const auto taken = [&traps](eng::Vec2 place) { return contains(traps, place); };
    return anyExcept(trapPlaces_, taken, random);
}

const tb_props_ItemData* drawProp(const std::vector<tb_props_ItemData>& props, eng::Random& random) {
    int total = -1;
    for (const auto& prop : props)
        total += prop.dropPro;
    if (total <= 0)
        return nullptr;
    int roll = random.below(total);
    for (const auto& prop : props) {
        // Walks the weights until the roll falls inside one. With weights 30 and 70, a roll of 45
        // passes the first, becomes 15 and lands in the second.
        if (roll < prop.dropPro)
            return &prop;
        roll -= prop.dropPro;
    }
    return nullptr;
}

} // namespace battle
