/*
 * Turns the handles of a wall into two meshes and a closed edge collider. Handles come from a
 * level file, from the starting triangle or from single insertions, and their order in the two
 * lists is the order of the corners. Inserting or deleting a handle changes only the lists, so
 * Create has to follow before the meshes, the collider or GetFormInfo show it. Initialize and
 * CreateInnerMesh call Create themselves.
 */
#include "levels/authoring/FormCreater.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/StuffUtility.h"
#include "levels/authoring/EarClipping.h"
#include "levels/authoring/Outline.h"
#include "levels/building/BackgroundForm.h"
#include "levels/building/LevelsCreaterManager.h"

REGISTER(FormCreater)

namespace {

/// The penguin sinks this far into a wall's picture before it bounces, which reads as a squash.
constexpr float ColliderInset = 0.3f;
constexpr std::size_t FewestOuterPoints = 3;

// Local positions serve directly as mesh corners because CreatePoint hangs each handle under the
// renderer that its outline fills.
std::vector<Vector3> PositionsOf(const std::vector<Ref<DrawPoint>>& points) {
    std::vector<Vector3> positions;
    for (const Ref<DrawPoint>& point : points) positions.push_back(point->GetTransform().LocalPosition());
    return positions;
}

std::vector<Vector2> Flattened(std::span<const Vector3> points) {
    return {points.begin(), points.end()};
}

void CreateMesh(const Ref<MeshRenderer>& meshFilter, const std::vector<Vector3>& verticies) {
    if (verticies.size() <= 2 || !meshFilter) return;

    // A texture of 1024 pixels, at 100 to the unit and twice its size.
    std::vector<Vector2> uvs = Flattened(verticies);
    // The factor is 100 / 1024 / 2, so the picture repeats every 20.48 units: a corner at x =
    // 20.48 gets u = 1. Taken from the position alone, it keeps the picture still while other
    // corners move.
    for (Vector2& uv : uvs) uv = uv * 0.0009765625f * 100.0f * 0.5f;
    BackgroundForm::InitMesh(*meshFilter, verticies, EarClipping::Triangulate(Flattened(verticies)), std::move(uvs));
}

}  // namespace

void FormCreater::Create() {
    // Must come first: the collider repeats the first corner of its outline and so needs one.
    if (listOuterDrawPoints.empty()) CreateStartPoints();
    CreateMesh(outerMeshFilter, PositionsOf(listOuterDrawPoints));
    CreateEdgeCollider();
    CreateMesh(innerMeshFilter, PositionsOf(listInnerDrawPoints));
}

// Meant for a fresh form, as the points are added to those already there. Only the corners are
// taken from the file; triangles, texture coordinates and collider are worked out anew by Create
// at the end. A missing shape throws before anything has changed.
void FormCreater::Initialize(const FormDescription& formDescription) {
    const std::optional<BackgroundFormInfo>& info = formDescription.backgroundFormInfo;
    if (!info || !info->formInfo) throw JsonError("a wall has no shape");
    const FormInfo& form = *info->formInfo;

    GetTransform().SetLocalPosition(form.position);
    GetTransform().SetEulerAngles(form.rotation);
    AppendPoints(form.vertexes, DrawPointType::Outer);
    if (form.innerVertexes) AppendPoints(*form.innerVertexes, DrawPointType::Inner);

    for (const std::optional<ObstacleDescription>& child : info->childObstacleDescriptions) {
        if (child) levelsCreaterManager->PlaceObstacle(*child, *pointsParentTransform);
    }
    if (const auto& description = formDescription.obstacleDescription; description && description->behaviourInfo) {
        StuffUtility::AddBehaviourComponent(GetObject(), description->behaviourType, *description->behaviourInfo);
    }
    Create();
}

// Reads the finished meshes, not the handles, so edits since the last Create are missing. The
// inner fields stay unset while there is no inner mesh.
FormInfo FormCreater::GetFormInfo() const {
    FormInfo info{.colliderVertexes = edgeColliderVertexes,
                  .position = GetTransform().LocalPosition(),
                  .rotation = GetTransform().EulerAngles()};
    if (const std::shared_ptr<Mesh>& outer = outerMeshFilter->SharedMesh()) {
        info.vertexes = outer->Vertices();
        info.triangles = outer->triangles;
        info.uvs = outer->uv;
    }
    if (const std::shared_ptr<Mesh>& inner = innerMeshFilter->SharedMesh()) {
        info.innerVertexes = inner->Vertices();
        info.innerTriangles = inner->triangles;
        info.innerUvs = inner->uv;
    }
    return info;
}

DrawPoint& FormCreater::CreateNextPoint(const DrawPoint& parentPoint, DrawPointType drawPointType) {
    return InsertPoint(parentPoint, drawPointType, 1);
}

DrawPoint& FormCreater::CreatePreviousPoint(const DrawPoint& parentPoint, DrawPointType drawPointType) {
    return InsertPoint(parentPoint, drawPointType, 0);
}

// Inner handles may go down to none, which CreateInnerMesh relies on.
bool FormCreater::DeletePoint(DrawPoint& currentPoint) {
    const DrawPointType type = currentPoint.GetDrawPointType();
    if (type == DrawPointType::Outer && listOuterDrawPoints.size() <= FewestOuterPoints) return false;

    // Off the list before it is destroyed, so that the list never holds a dead handle.
    std::erase(ListOf(type), &currentPoint);
    DestroyImmediate(currentPoint.GetObject());
    return true;
}

// The loop ends only because the handles in the inner list are not of kind Outer: DeletePoint
// picks the list by kind, and has to shorten this one each time.
void FormCreater::CreateInnerMesh() {
    while (!listInnerDrawPoints.empty()) DeletePoint(*listInnerDrawPoints.back());
    for (const Vector2& point : Outline::Inset(OuterOutline(), innerMeshOffset)) {
        listInnerDrawPoints.emplace_back(CreatePoint({point, 0}, DrawPointType::Inner));
    }
    Create();
}

ObstacleBase* FormCreater::CreateDecoration(DecorationType decorationType, Vector3 position) {
    ObstacleBase* decoration = levelsCreaterManager->CreateObstacle(decorationType);
    if (!decoration) return nullptr;

    // Parent first, then the world position, so that the form's own place and rotation cannot
    // shift the result.
    decoration->GetTransform().SetParent(&GetTransform());
    decoration->GetTransform().SetPosition(position);
    return decoration;
}

void FormCreater::CreateCollider(std::span<const Vector3> points) {
    if (!formCollider) return;
    formCollider->SetPoints(Flattened(points));
    formCollider->SetEnabled(true);
}

// The next Create fills the mesh again if at least three inner handles remain.
void FormCreater::Clear() {
    if (innerMeshFilter->SharedMesh()) innerMeshFilter->SharedMesh()->Clear();
}

std::vector<Vector2> FormCreater::OuterOutline() const {
    return Flattened(PositionsOf(listOuterDrawPoints));
}

// Every kind but Outer, None included, goes to the inner list.
std::vector<Ref<DrawPoint>>& FormCreater::ListOf(DrawPointType drawPointType) {
    return drawPointType == DrawPointType::Outer ? listOuterDrawPoints : listInnerDrawPoints;
}

// Leaves the new handle out of both lists; the callers decide where it belongs.
DrawPoint& FormCreater::CreatePoint(Vector3 localPosition, DrawPointType drawPointType) {
    const MeshRenderer& holder = drawPointType == DrawPointType::Inner ? *innerMeshFilter : *outerMeshFilter;
    DrawPoint& point = Instantiate(*outerDrawPointTemplate, &holder.GetTransform());
    point.GetTransform().SetLocalPosition(localPosition);
    point.SetDrawPointType(drawPointType);
    return point;
}

// With A, B, C and parent B, 1 gives A, B, new, C and 0 gives A, new, B, C. The parent is sought
// in the list of the new handle's kind, so one from the other outline is not found.
DrawPoint& FormCreater::InsertPoint(const DrawPoint& parentPoint, DrawPointType drawPointType, int placesAfterParent) {
    DrawPoint& point = CreatePoint(parentPoint.GetTransform().LocalPosition(), drawPointType);
    std::vector<Ref<DrawPoint>>& list = ListOf(drawPointType);
    const auto parent = std::ranges::find(list, &parentPoint, &Ref<DrawPoint>::Get);
    if (parent != list.end()) list.emplace(parent + placesAfterParent, point);
    return point;
}

void FormCreater::AppendPoints(std::span<const Vector3> localPositions, DrawPointType drawPointType) {
    for (const Vector3& position : localPositions)
        ListOf(drawPointType).emplace_back(CreatePoint(position, drawPointType));
}

void FormCreater::CreateStartPoints() {
    // Left, top, right: clockwise, as the outer outline has to be.
    AppendPoints(std::array{Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)}, DrawPointType::Outer);
}

void FormCreater::CreateEdgeCollider() {
    edgeColliderVertexes = Outline::Inset(OuterOutline(), ColliderInset);
    // The collider is a chain of edges, closed only by repeating its first point. GetFormInfo
    // hands out the list with that repeat.
    edgeColliderVertexes.push_back(edgeColliderVertexes.front());
    edgeCollider->SetPoints(edgeColliderVertexes);
}
