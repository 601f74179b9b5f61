#pragma once

/// Conversions to and from Box2D's types. For this folder's .cpp files only.

#include <box2d/box2d.h>

#include "engine/core/Math.h"

class Collider2D;

inline b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}
inline Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Box2D asserts on anything else.
inline bool IsFinite(Vector2 vector) {
    return std::isfinite(glm::dot(vector, vector));
}

inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// The fixtures whose boxes, which Box2D pads a little, overlap `area`.
inline std::vector<b2Fixture*> FixturesNear(const b2World& world, const b2AABB& area) {
    struct Collector final : b2QueryCallback {
        std::vector<b2Fixture*> found;

        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } collector;
    world.QueryAABB(&collector, area);
    return std::move(collector.found);
}
