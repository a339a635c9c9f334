/*
 * Loads named collision shapes from JSON and makes Box2D fixtures of them on demand. addFile adds
 * the shapes of a file to one map, with lengths in the file's own units, and addFixtures divides
 * them by the caller's scale. Corner count and area are checked while loading, so a bad outline is
 * reported with its file and not met when a body is built.
 */
#include "engine/physics/Shapes.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/JsonFile.h"

#include <box2d/box2d.h>

namespace eng {
namespace {

// Stands in both for a shape without an "anchor" and for an unknown shape.
constexpr Vec2 kMiddle{0.5F, 0.5F};

std::vector<Vec2> cornersOf(const Json::Value& fixture) {
    std::vector<Vec2> corners;
    // A box is its centre and its size: [10, 20, 4, 6] gives (8, 17), (12, 17), (12, 23) and (8,
    // 23).
    if (const Json::Value& box = fixture["box"]; !box.isNull()) {
        const Vec2 half(box[2].asFloat() / 2, box[3].asFloat() / 2);
        for (const Vec2 corner : {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)})
            corners.push_back(json::pair(box) + corner);
    }
    for (const Json::Value& corner : fixture["polygon"])
        corners.push_back(json::pair(corner));

    // Box2D aborts on a polygon without area.
    float twiceArea = 0;
    // Sums the cross products of neighbouring corners, with % leading from the last back to the
    // first. The 4 by 6 box gives 48, twice its area. Clockwise corners give a negative sum, hence
    // the std::abs below. Fewer than three corners sum to 0, so the area test rejects them as
    // well.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        twiceArea += corners[i].x * next.y - corners[i].y * next.x;
    }
    if (corners.size() > b2_maxPolygonVertices || std::abs(twiceArea) < 2)
        throw Json::RuntimeError("a fixture is neither a circle nor a polygon of three to eight corners");
    return corners;
}

} // namespace

Shapes& shapes() {
    return service<Shapes>();
}

// After a fault it returns false, but the shapes read before the damaged one stay in the map.
bool Shapes::addFile(const std::string& file) {
    const auto root = json::load(file);
    if (!root)
        return false;
    try {
        for (auto entry = root->begin(); entry != root->end(); ++entry) {
            Shape shape{json::pair((*entry)["anchor"], kMiddle), {}};
            for (const Json::Value& from : (*entry)["fixtures"]) {
                // Without a "circle" this is 0, which marks a polygon both here and in
                // addFixtures.
                const float radius = from["circle"][2].asFloat();
                // Category and mask default to Fixture's own initialisers, 1 and 0xFFFF, as a
                // plain lookup would make them 0.
                shape.fixtures.push_back(
                    {.points = radius > 0 ? std::vector{json::pair(from["circle"])} : cornersOf(from),
                     .radius = radius,
                     .density = json::number(from["density"]),
                     .friction = json::number(from["friction"]),
                     .restitution = json::number(from["restitution"]),
                     .sensor = from["sensor"].asBool(),
                     .category = from.get("category", Fixture().category).asInt(),
                     .mask = from.get("mask", Fixture().mask).asInt(),
                     .group = from["group"].asInt()});
            }
            // Stored only once all its fixtures are read. A name that is already known is
            // replaced, so the later file wins.
            shapes_[entry.name()] = std::move(shape);
        }
    } catch (const Json::Exception& error) {
        json::reportDamaged(file, error.what());
        return false;
    }
    return true;
}

void Shapes::addFixtures(b2Body& body, const std::string& shape, float pointsPerMetre) const {
    const auto found = shapes_.find(shape);
    if (found == shapes_.end()) {
        reportProblem("missing shape " + shape);
        return;
    }
    for (const Fixture& fixture : found->second.fixtures) {
        // With 32 points to the metre, a corner at 64 lands at 2 metres. The scale must not be
        // zero.
        std::vector<b2Vec2> points;
        for (const Vec2 point : fixture.points)
            points.emplace_back(point.x / pointsPerMetre, point.y / pointsPerMetre);
        // The definition only points at its shape, so both are declared outside the branches to
        // last until CreateFixture, which makes its own copy.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef definition;
        if (fixture.radius > 0) {
            circle.m_p = points.front();
            circle.m_radius = fixture.radius / pointsPerMetre;
            definition.shape = &circle;
        } else {
            polygon.Set(points.data(), static_cast<int>(points.size()));
            definition.shape = &polygon;
        }
        definition.density = fixture.density;
        definition.friction = fixture.friction;
        definition.restitution = fixture.restitution;
        definition.isSensor = fixture.sensor;
        // Box2D filters are 16 bits wide, so higher bits of the file's numbers are cut off.
        definition.filter.categoryBits = static_cast<uint16>(fixture.category);
        definition.filter.maskBits = static_cast<uint16>(fixture.mask);
        definition.filter.groupIndex = static_cast<int16>(fixture.group);
        body.CreateFixture(&definition);
    }
}

Vec2 Shapes::anchor(const std::string& shape) const {
    const auto found = shapes_.find(shape);
    return found == shapes_.end() ? kMiddle : found->second.anchor;
}

} // namespace eng
