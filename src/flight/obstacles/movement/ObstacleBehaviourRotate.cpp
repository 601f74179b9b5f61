#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"

#include "engine/physics/RigidBody.h"
#include "frame/data/json/JsonConvert.h"

REGISTER(ObstacleBehaviourRotate)

std::string ObstacleBehaviourRotate::Serialize() const {
    return JsonConvert::SerializeObject(info);
}

void ObstacleBehaviourRotate::Deserialize(std::string_view jsonString) {
    info = JsonConvert::DeserializeObject<BehaviourRotateInfo>(jsonString).value_or(info);
}

void ObstacleBehaviourRotate::SetEnds(RigidBody& body) {
    startRotation = body.Rotation();
}

void ObstacleBehaviourRotate::MoveTo(RigidBody& body, float fraction) const {
    body.MoveRotation(startRotation + info.angle * fraction);
}
