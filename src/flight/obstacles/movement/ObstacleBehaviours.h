#pragma once

#include <string>

class ObstacleBehaviourBase;
class SceneObject;
enum class BehaviourType;

/// The part of StuffUtility that knows the obstacles' movements.
namespace StuffUtility {

/// Gives an obstacle the movement that its level file asks for, and starts it unless the JSON text is empty.
/// Null for BehaviourType::None.
ObstacleBehaviourBase* AddBehaviourComponent(SceneObject& object, BehaviourType type, const std::string& behaviourText);

}  // namespace StuffUtility
