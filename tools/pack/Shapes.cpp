/*
 * Checks the collision shapes in the sources and passes each file on as one compact JSON file of
 * the pack. A file maps names to shapes, and a shape is a list of fixtures.
 */
#include "tools/pack/Schema.h"
#include "tools/pack/Stages.h"

namespace pack {
namespace {

using namespace schema;

constexpr unsigned kMostCorners = 8;

const Fields kShape = {{"anchor", numbers(2)}, {"fixtures", listOf(object())}};
// No key is required here, since which outline a fixture has is settled in checkShape.
const Fields kFixture = {
    {"circle", numbers(3)}, {"box", numbers(4)},    {"polygon", listOf(numbers(2))},
    {"density", number()},  {"friction", number()}, {"restitution", number()},
    {"sensor", flag()},     {"category", number()}, {"mask", number()},
    {"group", number()},
};

/// Whether the outline has an area, and all its corners lie to the same side of each of its edges.
bool isConvex(const Json::Value& corners) {
    bool left = false;
    bool right = false;
    // Takes each edge in turn, from this corner to the next, the last edge leading back to the
    // first corner.
    for (Json::ArrayIndex index = 0; index < corners.size(); ++index) {
        const auto offset = [&](const Json::Value& corner, int axis) {
            return corner[axis].asDouble() - corners[index][axis].asDouble();
        };
        const Json::Value& next = corners[(index + 1) % corners.size()];
        for (const Json::Value& corner : corners) {
            // The cross product of edge and corner. For the edge (0,0) to (1,0) and the corner
            // (1,1) it is 1 * 1 - 0 * 1 = 1, so that corner lies to the left.
            const double side = offset(next, 0) * offset(corner, 1) - offset(next, 1) * offset(corner, 0);
            left |= side > 1e-6;
            right |= side < -1e-6;
        }
    }
    // Either winding will do. A dent sets both flags; corners on one line, or fewer than three,
    // set neither.
    return left != right;
}

void checkShape(const Json::Value& shape) {
    check(shape, kShape, {"fixtures"});
    for (const Json::Value& fixture : shape["fixtures"]) {
        check(fixture, kFixture);
        // Adds the three answers as 0 or 1, so a fixture with both a circle and a box is refused
        // as well.
        require(fixture.isMember("circle") + fixture.isMember("box") + fixture.isMember("polygon") == 1,
                "a fixture needs one of circle, box and polygon");
        const Json::Value& polygon = fixture["polygon"];
        require(polygon.isNull() || (polygon.size() <= kMostCorners && isConvex(polygon)),
                "a polygon must be convex, with 3 to {} corners", kMostCorners);
    }
}

} // namespace

void planShapes(const Sources& sources, Plan& plan) {
    plan.forEach(sources.list("shapes/", ".json"), [&](const std::string& source) {
        const Json::Value shapes = sources.json(source);
        for (const std::string& name : shapes.getMemberNames())
            within(name, [&] { checkShape(shapes[name]); });
        // "shapes/ship.json" becomes "ship.plist", though its content is still JSON.
        plan.addBytes(stem(source, "shapes/", ".json") + ".plist", source, compactJson(shapes));
    });
}

} // namespace pack
