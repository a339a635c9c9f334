#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

class b2Body;

namespace eng {

/// The named collision shapes of shape files.
class Shapes {
public:
    /// A missing or damaged file is reported.
    bool addFile(const std::string& file);
    /// Gives the body the shape's fixtures, in the file's order. An unknown shape is reported and adds none.
    void addFixtures(b2Body& body, const std::string& shape, float pointsPerMetre) const;
    /// The anchor for the node that shows the shape; the middle for an unknown one.
    [[nodiscard]] Vec2 anchor(const std::string& shape) const;

private:
    struct Fixture {
        /// A circle's centre, or a polygon's corners.
        std::vector<Vec2> points;
        float radius = 0;
        float density = 0;
        float friction = 0;
        float restitution = 0;
        bool sensor = false;
        int category = 1;
        int mask = 0xFFFF;
        int group = 0;
    };
    struct Shape {
        Vec2 anchor;
        std::vector<Fixture> fixtures;
    };

    std::map<std::string, Shape> shapes_;
};

Shapes& shapes();

} // namespace eng
