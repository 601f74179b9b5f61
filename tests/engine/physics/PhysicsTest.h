/*
 * Gives the physics tests objects made from YAML, a standard ball and a record of contacts. Put
 * defines and instantiates an object, Ball adds a probe and a velocity, and the probes write what
 * they hear into one static journal, which tests compare and empty with TakeJournal. The journal
 * and the simulation switch are static, so the destructor resets them for the next test.
 */
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/FrameLoop.h"
#include "support/SceneTest.h"

/// Writes what it hears, as "ball hit wall", into a journal that all probes share.
class ContactProbe final : public Component, public ContactListener {
public:
    static inline std::vector<std::string> journal;

    Callback<Collider2D&> onEnter;
    Callback<Collider2D&> onExit;
    // From the latest solid contact; triggers leave both values as they are.
    Vector2 point;
    Vector2 normal;

private:
    void OnContactEnter(const Contact& contact) override {
        // Stored before Hear, because a reaction may read them: one test pulls the ball towards
        // this very point.
        point = contact.point;
        normal = contact.normal;
        Hear("hit", contact.other, onEnter);
    }
    void OnContactExit(Collider2D& other) override { Hear("part", other, onExit); }
    void OnTriggerEnter(Collider2D& other) override { Hear("enter", other, onEnter); }
    void OnTriggerExit(Collider2D& other) override { Hear("leave", other, onExit); }

    void Hear(std::string_view what, Collider2D& other, const Callback<Collider2D&>& reaction) {
        // Written first, since the reaction may throw or destroy the object whose name is read
        // here.
        journal.push_back(fmt::format("{} {} {}", GetObject().Name(), what, other.GetObject().Name()));
        // Many probes have no reaction set, so an empty Callback has to accept the call.
        reaction(other);
    }
};

class PhysicsTest : public SceneTest {
protected:
    ~PhysicsTest() override {
        Physics::SetSimulating(true);
        ContactProbe::journal.clear();
    }

    /// An object from the inside of a YAML flow map.
    static SceneObject& Put(std::string_view name, std::string_view fields, Transform* parent = nullptr) {
        // Gives each definition a name of its own, even when two objects are both called ball.
        static int count = 0;
        return Instantiate(Define(fmt::format("{{name: {}, {}}}", name, fields), fmt::format("test{}", ++count)),
                           parent);
    }

    /// A probed, weightless body with the penguin's size and mass.
    static RigidBody& Ball(Vector2 position, Vector2 velocity = {}) {
        SceneObject& ball = Put("ball",
                                "RigidBody: {gravityScale: 0, hearsContactsFirst: true}, CircleCollider2D: {radius: "
                                "0.55}, TargetJoint: {enabled: false}");
        ball.GetTransform().SetPosition({position, -10});
        ball.AddComponent<ContactProbe>();
        RigidBody& body = *ball.GetComponent<RigidBody>();
        // Ties the mass to the step, so that a force applied for one step changes the speed by
        // half its value.
        body.SetMass(2 * Time::FixedStep);
        body.SetVelocity(velocity);
        return body;
    }

    static ContactProbe& ProbeOf(const Component& component) { return *component.GetComponent<ContactProbe>(); }
    static std::vector<std::string> TakeJournal() { return std::exchange(ContactProbe::journal, {}); }

    static void RunSteps(int count = 1) {
        // A frame exactly one step long, so at normal time scale frames and steps go together.
        for (int step = 0; step < count; ++step) FrameLoop::RunFrame(Time::FixedStep);
    }
};

MATCHER_P3(IsAt, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Drops z, so it takes 3D positions too. A tolerance of 0 asks for exact equality.
    return glm::distance(Vector2(arg), Vector2(x, y)) <= static_cast<float>(tolerance);
}
