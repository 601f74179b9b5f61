#include "flight/obstacles/movement/ObstacleBehaviourBase.h"

#include "engine/physics/RigidBody.h"

REGISTER(ObstacleBehaviourBase)

void ObstacleBehaviourBase::Initialize(Transform& obstacle, std::string_view jsonString) {
    Deserialize(jsonString);
    cachedRigidbody = obstacle.GetComponent<RigidBody>();
    if (cachedRigidbody) {
        cachedRigidbody->SetBodyType(BodyType::Kinematic);
        SetEnds(*cachedRigidbody);
    }
    revers = false;
    StartTimer();
}

bool ObstacleBehaviourBase::UpdateBehaviour(float deltaTime) {
    if (!timer.IsStarted()) return false;
    timer.Update(deltaTime);

    const BehaviourBaseInfo& rhythm = Rhythm();
    const float t = rhythm.time > 0 ? Clamp01(timer.CurrentTime() / rhythm.time) : 1;
    const float eased = rhythm.curve && !rhythm.curve->IsEmpty() ? Clamp01(rhythm.curve->Evaluate(t)) : t;
    if (cachedRigidbody) MoveTo(*cachedRigidbody, revers ? 1 - eased : eased);
    return true;
}

void ObstacleBehaviourBase::StartTimer() {
    timer = Timer(Rhythm().time + Rhythm().delay);
    timer.Start([this] { BeginNextSweep(); });
}

void ObstacleBehaviourBase::BeginNextSweep() {
    if (Rhythm().isRevers) {
        revers = !revers;
    } else if (cachedRigidbody) {
        SetEnds(*cachedRigidbody);
    }
    StartTimer();
}
