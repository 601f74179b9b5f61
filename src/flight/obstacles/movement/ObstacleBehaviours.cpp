/*
 * Picks the component for a movement type, adds it to the obstacle's object and hands it its
 * settings.
 */
#include "flight/obstacles/movement/ObstacleBehaviours.h"

#include "flight/obstacles/movement/BehaviourType.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"

namespace StuffUtility {

ObstacleBehaviourBase* AddBehaviourComponent(SceneObject& object, BehaviourType type,
                                             const std::string& behaviourText) {
    ObstacleBehaviourBase* behaviour = nullptr;
    if (type == BehaviourType::Move) behaviour = &object.AddComponent<ObstacleBehaviourMove>();
    if (type == BehaviourType::Rotate) behaviour = &object.AddComponent<ObstacleBehaviourRotate>();
    // Without this call the timer is not started, so UpdateBehaviour returns false and moves
    // nothing until someone calls Initialize.
    if (behaviour && !behaviourText.empty()) behaviour->Initialize(object.GetTransform(), behaviourText);
    return behaviour;
}

}  // namespace StuffUtility
