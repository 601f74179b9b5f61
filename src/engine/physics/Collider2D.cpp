/*
 * Keeps a collider's Box2D fixtures in step with its transform. Attach hangs them on the nearest
 * RigidBody at or above the object, or else on a body of the collider's own, and Detach undoes
 * either. Refresh compares the present placement with the one last built and rebuilds, moves the
 * own body or does nothing. Placements are relative to the carrying body's frame, so moving along
 * with it costs no rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

REGISTER(Collider2D)

namespace {

// Tolerates rounding, which would otherwise rebuild the fixtures of a moving body again and again.
bool IsNear(const ShapePlacement& a, const ShapePlacement& b) {
    constexpr float tolerance = 1e-3f;
    return glm::distance(a.origin, b.origin) < tolerance && glm::distance(a.right, b.right) < tolerance &&
           glm::distance(a.up, b.up) < tolerance;
}

// One point makes a circle, two an edge, more a polygon of at most four. Box2D copies the shape,
// so the local ones may go when this returns.
b2Fixture* CreateFixture(b2Body& body, b2FixtureDef definition, const Shape& shape) {
    std::array<b2Vec2, 4> points;
    std::ranges::transform(shape.points, points.begin(), ToBox2D);

    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (shape.count == 1) {
        circle.m_p = points[0];
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    } else if (shape.count == 2) {
        edge.SetTwoSided(points[0], points[1]);
        definition.shape = &edge;
    } else {
        polygon.Set(points.data(), static_cast<int>(shape.count));
        definition.shape = &polygon;
    }
    return body.CreateFixture(&definition);
}

}  // namespace

Bounds Collider2D::WorldBounds() const {
    const Vector3 position = GetTransform().Position();
    std::optional<Bounds> bounds;
    // Measured in the world's frame, so it works without a body too.
    for (const Shape& shape : Cut(PlacementIn({}))) {
        for (const Vector2& point : shape.Points()) {
            if (!bounds) bounds = Bounds{{point, position.z}};
            bounds->Encapsulate({point - shape.radius, position.z});
            bounds->Encapsulate({point + shape.radius, position.z});
        }
    }
    return bounds.value_or(Bounds{position});
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    Detach();
    PhysicsWorld::Instance().Remove(*this);
}

void Collider2D::Refresh() {
    // Detaching clears `carrier`, which gets past the early return below and forces a rebuild.
    if (builtLayer != GetObject().Layer()) Detach();
    const unsigned revision = GetTransform().Revision();
    // Without a carrier it goes on even if nothing moved, so a failed attachment is tried again.
    if (std::exchange(seenRevision, revision) == revision && carrier) return;

    const Pose frame = FramePose();
    if (!carrier || !IsNear(builtPlacement, PlacementIn(frame))) {
        Detach();
        // With a body of its own, the frame is the collider's transform: a plain move leaves the
        // placement as it was, and only the body has to follow.
        Attach();
    } else if (!rigidBody) {
        const Pose placed{FromBox2D(carrier->GetPosition()), carrier->GetAngle() * RadToDeg};
        if (!frame.HasPositionOf(placed) || !frame.HasAngleOf(placed))
            carrier->SetTransform(ToBox2D(frame.position), frame.angle * DegToRad);
    }
}

void Collider2D::Attach() {
    rigidBody = nullptr;
    for (const Transform* node = &GetTransform(); node && !rigidBody; node = node->Parent()) {
        if (RigidBody* candidate = node->GetComponent<RigidBody>(); candidate && candidate->body) rigidBody = candidate;
    }

    // Must come after the search, since the frame depends on `rigidBody`.
    const Pose frame = FramePose();
    if (!IsFinite(frame.position) || !std::isfinite(frame.angle)) return;
    if (rigidBody) {
        carrier = rigidBody->body;
    } else {
        // A definition left at its defaults makes a static body.
        b2BodyDef definition;
        definition.position = ToBox2D(frame.position);
        definition.angle = frame.angle * DegToRad;
        carrier = PhysicsWorld::Instance().Box2D().CreateBody(&definition);
    }
    builtPlacement = PlacementIn(frame);
    builtLayer = GetObject().Layer();

    b2FixtureDef definition;
    definition.isSensor = isTrigger;
    definition.friction = std::max(0.0f, friction);
    definition.restitution = std::max(0.0f, restitution);
    // ColliderOf casts this back to a Collider2D, so it must be stored as that type.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const Shape& shape : Cut(builtPlacement)) fixtures.push_back(CreateFixture(*carrier, definition, shape));
    if (!rigidBody) return;

    // A body finds its colliders by their fixtures when it goes, so one that has none must not hold on to it.
    if (fixtures.empty()) {
        carrier = nullptr;
    } else {
        rigidBody->UpdateMass();
    }
}

// A shared body loses only this collider's fixtures and has its mass worked out anew; an own body
// is destroyed and takes its fixtures along.
void Collider2D::Detach() {
    if (!carrier) return;

    if (rigidBody) {
        for (b2Fixture* fixture : fixtures) carrier->DestroyFixture(fixture);
        rigidBody->UpdateMass();
    } else {
        PhysicsWorld::Instance().Box2D().DestroyBody(carrier);
    }
    fixtures.clear();
    carrier = nullptr;
}

Pose Collider2D::FramePose() const {
    return Pose::Of(rigidBody ? rigidBody->GetTransform() : GetTransform());
}

// Moves and turns world vectors back into the frame; scale and skew stay in `right` and `up`. With
// the frame at (5, 0) turned by 90 degrees, a world point (5, 2) becomes (2, 0).
ShapePlacement Collider2D::PlacementIn(const Pose& frame) const {
    const Matrix toWorld = GetTransform().LocalToWorld();
    const ShapePlacement world{toWorld[3], toWorld[0], toWorld[1]};
    const b2Rot turn(frame.angle * DegToRad);
    const auto unturned = [&](Vector2 vector) { return FromBox2D(b2MulT(turn, ToBox2D(vector))); };
    return {unturned(world.Apply(offset) - frame.position), unturned(world.right), unturned(world.up)};
}
