#include "levels/building/BackgroundForm.h"

#include "audio/AudioManager.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "flight/characters/CollisionObjectInfo.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/TransformExtension.h"
#include "levels/building/LevelsCreaterManager.h"

REGISTER(BackgroundForm)

void BackgroundForm::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::WALL_MESH_SORTING_ORDER);
}

void BackgroundForm::Deserialize(std::string_view jsonString) {
    Initialize(JsonConvert::DeserializeObject<BackgroundFormInfo>(jsonString).value_or(BackgroundFormInfo()));
}

void BackgroundForm::Initialize(const BackgroundFormInfo& info) {
    if (!info.formInfo) throw JsonError("a wall has no shape");
    const FormInfo& form = *info.formInfo;

    GetTransform().SetLocalPosition(form.position);
    GetTransform().SetEulerAngles(form.rotation);
    Initialize();

    InitMesh(*outerMeshFilter, form.vertexes, form.triangles, form.uvs);
    if (form.innerVertexes) {
        InitMesh(*innerMeshFilter, *form.innerVertexes, form.innerTriangles.value_or(std::vector<int>()),
                 form.innerUvs.value_or(std::vector<Vector2>()));
    }
    for (const std::optional<ObstacleDescription>& child : info.childObstacleDescriptions) {
        if (child) LevelsCreaterManager::Instance()->BuildObstacle(*child, *parentTransform, false);
    }
    frontEdgeCollider->SetPoints(form.colliderVertexes);
}

void BackgroundForm::InitMesh(MeshRenderer& holder, std::vector<Vector3> vertices, std::vector<int> triangles,
                              std::vector<Vector2> uvs) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex))
        throw JsonError("a wall has a broken triangle");

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->triangles = std::move(triangles);
    mesh->uv = std::move(uvs);
    holder.SetSharedMesh(std::move(mesh));
}

void BackgroundForm::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    if (!character || glm::length(character->CharacterVelocity()) <= FlyingPenguinCharacter::MinVelocityMagnitude())
        return;
    ObstacleBase::ProcessCollision(character, collisionInfo);
    character->PlayMicroAnnouncer(collisionInfo.position, collisionInfo.normal);
}

void BackgroundForm::PlayParticle(const CollisionObjectInfo& collisionInfo) {
    if (particleCollisionName.empty()) return;
    const float upAlongNormal = std::atan2(-collisionInfo.normal.x, collisionInfo.normal.y) * RadToDeg;
    ParticleSystemManager::Instance()->PlaySystemAt(particleCollisionName, particleCollisionTransform.Get(),
                                                    collisionInfo.position, upAlongNormal);
}

void BackgroundForm::PlayPenguinAudio() {
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::WALL);
}
