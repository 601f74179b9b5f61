#pragma once

class FlyingPenguinCharacter;
struct CollisionObjectInfo;

/// What the penguin calls on whatever it touches: once when a contact with a collider begins, and once when it ends.
/// Without a penguin, an obstacle only plays its own part of the reaction.
class ICollisionObject {
public:
    virtual void EnterCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) = 0;
    virtual void ExitCollision(FlyingPenguinCharacter* character) = 0;

protected:
    ~ICollisionObject() = default;
};
