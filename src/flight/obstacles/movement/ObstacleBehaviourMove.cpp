#include "flight/obstacles/movement/ObstacleBehaviourMove.h"

#include "engine/physics/RigidBody.h"
#include "frame/data/json/JsonConvert.h"

REGISTER(ObstacleBehaviourMove)

std::string ObstacleBehaviourMove::Serialize() const {
    return JsonConvert::SerializeObject(info);
}

void ObstacleBehaviourMove::Deserialize(std::string_view jsonString) {
    info = JsonConvert::DeserializeObject<BehaviourMoveInfo>(jsonString).value_or(info);
}

void ObstacleBehaviourMove::SetEnds(RigidBody& body) {
    startPosition = body.Position();
}

void ObstacleBehaviourMove::MoveTo(RigidBody& body, float fraction) const {
    body.MovePosition(startPosition + info.moveDistance * fraction);
}
