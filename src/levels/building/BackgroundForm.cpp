/*
 * Turns a wall's baked record into meshes, an edge collider and the obstacles fixed to it, and
 * answers the penguin's hits. Deserialize parses the text and passes the record to Initialize,
 * which places the wall, cuts the rim down to its visible band where it can, fills the meshes
 * through InitMesh and has LevelsCreaterManager build the children. Bad geometry ends in a
 * JsonError, possibly after part of the wall has been set up, so the caller has to discard the
 * object.
 */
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
#include "levels/authoring/EarClipping.h"
#include "levels/authoring/Outline.h"
#include "levels/building/LevelsCreaterManager.h"

REGISTER(BackgroundForm)

namespace {

struct RimMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uvs;
};

/// Whether the triangles come in threes of corners that the mesh has.
bool AreSound(std::span<const int> triangles, std::size_t vertexCount) {
    const auto isVertex = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; };
    // An empty list passes: 0 is a multiple of 3, and there is no index to fail.
    return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isVertex);
}

/// The editor lays a wall's textures flat on its plane. Null when the corners' coordinates do not fit that, or when
/// the triangles are broken, which the mesh then reports.
std::optional<glm::mat3x2> PlaneMapping(const RimMesh& mesh) {
    // The triangles are checked before any corner is looked up, because the lookups below index
    // the vertices unchecked.
    if (mesh.uvs.size() != mesh.vertices.size() || mesh.triangles.empty() ||
        !AreSound(mesh.triangles, mesh.vertices.size()))
        return std::nullopt;
    const auto corner = [&](int index) { return Vector2(mesh.vertices[index]); };
    const auto twiceArea = [&](std::size_t i) {
        const Vector2 a = corner(mesh.triangles[i]);
        return std::abs(Outline::Cross(corner(mesh.triangles[i + 1]) - a, corner(mesh.triangles[i + 2]) - a));
    };
    // The widest triangle gives the steadiest fit.
    std::size_t widest = 0;
    for (std::size_t i = 3; i < mesh.triangles.size(); i += 3) widest = twiceArea(i) > twiceArea(widest) ? i : widest;
    // No area means that the triangles are all lines or points, and the edge matrix below could
    // not be inverted.
    if (twiceArea(widest) <= 0) return std::nullopt;

    const int a = mesh.triangles[widest], b = mesh.triangles[widest + 1], c = mesh.triangles[widest + 2];
    const glm::mat2 edges(corner(b) - corner(a), corner(c) - corner(a));
    // Undoes the edges in space, then applies those in the texture: edges (2, 0) and (0, 2) with
    // texture edges (1, 0) and (0, 1) give a scale of 0.5. The offset below then makes corner a
    // land on its own coordinates.
    const glm::mat2 linear = glm::mat2(mesh.uvs[b] - mesh.uvs[a], mesh.uvs[c] - mesh.uvs[a]) * glm::inverse(edges);
    const glm::mat3x2 mapping(linear[0], linear[1], mesh.uvs[a] - linear * corner(a));
    constexpr float Slack = 1e-3f;
    // The fit used only three corners, so the others have to confirm it; one that is off by more
    // than 0.001 rejects the mapping.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (glm::length(mapping * Vector3(corner(static_cast<int>(i)), 1) - mesh.uvs[i]) > Slack) return std::nullopt;
    }
    return mapping;
}

/// The filling hides all of the rim but a band along its edge. Where that band can be found, it alone is drawn.
RimMesh RimOf(const FormInfo& form) {
    RimMesh whole{form.vertexes, form.triangles, form.uvs};
    if (!form.innerVertexes) return whole;
    const std::vector<Vector2> outline(form.vertexes.begin(), form.vertexes.end());
    const std::vector<Vector2> hole(form.innerVertexes->begin(), form.innerVertexes->end());
    // The indices count the outline's corners first and then the hole's, so the inner corners must
    // be appended below in their own order: with 4 outer corners, index 4 is the first inner one.
    std::vector<int> band = EarClipping::TriangulateBand(outline, hole);
    const std::optional<glm::mat3x2> mapping = PlaneMapping(whole);
    // Without a mapping the inner corners would have no texture coordinates, so the whole rim is
    // kept, hidden part included.
    if (band.empty() || !mapping) return whole;

    RimMesh rim{std::move(whole.vertices), std::move(band), std::move(whole.uvs)};
    for (const Vector3& corner : *form.innerVertexes) {
        rim.vertices.push_back(corner);
        rim.uvs.push_back(*mapping * Vector3(Vector2(corner), 1));
    }
    return rim;
}

}  // namespace

void BackgroundForm::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::WALL_MESH_SORTING_ORDER);
}

void BackgroundForm::Deserialize(std::string_view jsonString) {
    // Text that yields no record becomes an empty one, which the shape check in Initialize then
    // rejects with a JsonError.
    Initialize(JsonConvert::DeserializeObject<BackgroundFormInfo>(jsonString).value_or(BackgroundFormInfo()));
}

void BackgroundForm::Initialize(const BackgroundFormInfo& info) {
    if (!info.formInfo) throw JsonError("a wall has no shape");
    const FormInfo& form = *info.formInfo;

    GetTransform().SetLocalPosition(form.position);
    GetTransform().SetEulerAngles(form.rotation);
    // Comes after the position, because it replaces the record's depth with the fixed one for
    // walls.
    Initialize();

    RimMesh rim = RimOf(form);
    InitMesh(*outerMeshFilter, std::move(rim.vertices), std::move(rim.triangles), std::move(rim.uvs));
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
    if (!AreSound(triangles, vertices.size())) throw JsonError("a wall has a broken triangle");

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->triangles = std::move(triangles);
    mesh->uv = std::move(uvs);
    holder.SetSharedMesh(std::move(mesh));
}

void BackgroundForm::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    // At or below the minimum speed the hit is dropped entirely: neither the base class nor the
    // announcer hears of it.
    if (!character || glm::length(character->CharacterVelocity()) <= FlyingPenguinCharacter::MinVelocityMagnitude())
        return;
    ObstacleBase::ProcessCollision(character, collisionInfo);
    character->PlayMicroAnnouncer(collisionInfo.position, collisionInfo.normal);
}

void BackgroundForm::PlayParticle(const CollisionObjectInfo& collisionInfo) {
    if (particleCollisionName.empty()) return;
    // The counterclockwise angle that turns straight up onto the normal: (0, 1) gives 0, (1, 0)
    // gives -90 and (-1, 0) gives 90 degrees.
    const float upAlongNormal = std::atan2(-collisionInfo.normal.x, collisionInfo.normal.y) * RadToDeg;
    ParticleSystemManager::Instance()->PlaySystemAt(particleCollisionName, particleCollisionTransform.Get(),
                                                    collisionInfo.position, upAlongNormal);
}

void BackgroundForm::PlayPenguinAudio() {
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::WALL);
}
