#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Scene.h"
#include "flight/obstacles/movement/BehaviourType.h"
#include "frame/app/Timer.h"

class RigidBody;

/// The rhythm of a movement, as level files hold it.
struct BehaviourBaseInfo {
    BehaviourType behaviourType = BehaviourType::None;
    float time = 0;              ///< Of one sweep. With none, the obstacle jumps.
    float delay = 0;             ///< The rest after each sweep.
    std::optional<Curve> curve;  ///< Linear without one.
    bool isRevers = false;       ///< To and fro; otherwise each sweep goes on from the last.

    RECORD(BehaviourBaseInfo, behaviourType, time, delay, curve, isRevers)
};

/// Sweeps the obstacle on its object between two poses, resting after each sweep. It moves the body, never the
/// transform, so that the penguin is pushed; an obstacle without a body stays put.
class ObstacleBehaviourBase : public Component {
public:
    /// Reads the settings, and sets out from where the obstacle stands.
    void Initialize(Transform& obstacle, std::string_view jsonString);
    /// False until it has been initialised.
    bool UpdateBehaviour(float deltaTime);

    /// How far it will have gone from where it is now after that time, in sweeps; negative is towards the start.
    float SweepsAfter(float seconds) const;

    virtual BehaviourType GetBehaviourType() const = 0;
    /// The settings, not the progress.
    virtual std::string Serialize() const = 0;

protected:
    virtual void Deserialize(std::string_view jsonString) = 0;
    virtual const BehaviourBaseInfo& Rhythm() const = 0;
    /// Makes the body's present pose the start of the sweep.
    virtual void SetEnds(RigidBody& body) = 0;
    /// 0 is the start, 1 the end.
    virtual void MoveTo(RigidBody& body, float fraction) const = 0;

private:
    float FractionAt(float secondsIntoSweep, bool isBack) const;
    void StartTimer();
    void BeginNextSweep();

    Ref<RigidBody> cachedRigidbody;
    Timer timer;
    bool revers = false;  ///< On the way back.

    COMPONENT(ObstacleBehaviourBase, Component)
};
