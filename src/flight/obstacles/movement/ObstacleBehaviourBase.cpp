/*
 * Runs a movement as a chain of sweeps, with one timer covering both the motion and the rest after
 * it. The subclass supplies the settings through Rhythm(), notes the start pose in SetEnds and
 * places the body in MoveTo. UpdateBehaviour turns the timer's time into a fraction of the way,
 * and at each timer end BeginNextSweep turns round or sets out anew from the pose reached.
 */
#include "flight/obstacles/movement/ObstacleBehaviourBase.h"

#include "engine/physics/RigidBody.h"

REGISTER(ObstacleBehaviourBase)

void ObstacleBehaviourBase::Initialize(Transform& obstacle, std::string_view jsonString) {
    // Must come first, since StartTimer takes its length from these settings.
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

    // Read after the update, which may have begun the next sweep and changed both the time and the
    // direction.
    if (cachedRigidbody) MoveTo(*cachedRigidbody, FractionAt(timer.CurrentTime(), revers));
    return true;
}

float ObstacleBehaviourBase::SweepsAfter(float seconds) const {
    const float period = Rhythm().time + Rhythm().delay;
    if (period <= 0) return 0;

    const float then = timer.CurrentTime() + seconds;
    // Take a linear sweep of time 2 and delay 1, now 1 second in and going forward, and ask for
    // 2.5 seconds ahead. That is 3.5 in all: one whole period of 3 and 0.5 into the next sweep. To
    // and fro, the obstacle is then at 0.75 on its way back, so the result is 0.75 - 0.5 = 0.25;
    // otherwise it is 0.25 + 1 - 0.5 = 0.75.
    const int sweeps = FloorToInt(then / period);
    const float intoSweep = then - static_cast<float>(sweeps) * period;
    const float fraction = Rhythm().isRevers ? FractionAt(intoSweep, revers != (sweeps % 2 == 1))
                                             : FractionAt(intoSweep, false) + static_cast<float>(sweeps);
    return fraction - FractionAt(timer.CurrentTime(), revers);
}

float ObstacleBehaviourBase::FractionAt(float secondsIntoSweep, bool isBack) const {
    const BehaviourBaseInfo& rhythm = Rhythm();
    // The clamp makes the rest: once the sweep's time is over, the fraction stays at 1 until the
    // timer ends.
    const float t = rhythm.time > 0 ? Clamp01(secondsIntoSweep / rhythm.time) : 1;
    const float eased = rhythm.curve && !rhythm.curve->IsEmpty() ? Clamp01(rhythm.curve->Evaluate(t)) : t;
    return isBack ? 1 - eased : eased;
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
