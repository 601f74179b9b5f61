#pragma once

#include "flight/obstacles/ObstacleBase.h"
#include "levels/format/BackgroundFormInfo.h"

class EdgeCollider2D;
class MeshRenderer;

/// A wall of any shape, rebuilt from the geometry that the editor baked, with the obstacles that are fixed to it.
class BackgroundForm final : public ObstacleBase {
public:
    void Initialize() override;
    /// Throws JsonError when the record has no geometry, or geometry that does not add up.
    void Initialize(const BackgroundFormInfo& info);
    void Deserialize(std::string_view jsonString) override;

    static void InitMesh(MeshRenderer& holder, std::vector<Vector3> vertices, std::vector<int> triangles,
                         std::vector<Vector2> uvs);

private:
    void ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) override;
    void PlayParticle(const CollisionObjectInfo& collisionInfo) override;
    void PlayPenguinAudio() override;

    Ref<MeshRenderer> innerMeshFilter;
    Ref<MeshRenderer> outerMeshFilter;
    Ref<Transform> parentTransform;  ///< Of its obstacles.
    Ref<EdgeCollider2D> frontEdgeCollider;

    COMPONENT(BackgroundForm, ObstacleBase, innerMeshFilter, outerMeshFilter, parentTransform, frontEdgeCollider)
};
