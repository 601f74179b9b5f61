#pragma once

#include "levels/authoring/DrawPoint.h"
#include "levels/format/LevelDescription.h"

class EdgeCollider2D;
class LevelsCreaterManager;
class ObstacleBase;
class PolygonCollider2D;
enum class DecorationType;

/// A wall while it is being drawn. Its handles are the truth: an outer outline, clockwise, and perhaps an inner one.
/// Meshes and collider follow from them at each Create.
class FormCreater final : public Component {
public:
    /// Rebuilds meshes and collider. A form without handles gets a triangle first.
    void Create();
    /// Takes on a wall of a level file, with its obstacles and its movement. Throws JsonError for a damaged one.
    void Initialize(const FormDescription& formDescription);
    /// The geometry as of the last Create.
    FormInfo GetFormInfo() const;

    /// A new handle on top of `parentPoint`. It joins the outline of its kind only if the parent is part of that.
    DrawPoint& CreateNextPoint(const DrawPoint& parentPoint, DrawPointType drawPointType);
    DrawPoint& CreatePreviousPoint(const DrawPoint& parentPoint, DrawPointType drawPointType);
    /// False, and nothing happens, for one of the last three outer handles.
    bool DeletePoint(DrawPoint& currentPoint);
    /// Replaces the inner outline by one just inside the outer.
    void CreateInnerMesh();
    /// At a place in the world. Null when the kind has no template.
    ObstacleBase* CreateDecoration(DecorationType decorationType, Vector3 position);
    /// Gives the points to the polygon collider, if the form has one, and switches it on.
    void CreateCollider(std::span<const Vector3> points);
    /// Empties the inner mesh, but keeps its handles.
    void Clear();

    const std::vector<Ref<DrawPoint>>& OuterDrawPoints() const { return listOuterDrawPoints; }
    const std::vector<Ref<DrawPoint>>& InnerDrawPoints() const { return listInnerDrawPoints; }
    /// The outer handles, in the form's own space.
    std::vector<Vector2> OuterOutline() const;
    MeshRenderer& InnerMeshFilter() const { return *innerMeshFilter; }
    /// Where the obstacles that belong to the form go.
    Transform& PointsParentTransform() const { return *pointsParentTransform; }

private:
    std::vector<Ref<DrawPoint>>& ListOf(DrawPointType drawPointType);
    DrawPoint& CreatePoint(Vector3 localPosition, DrawPointType drawPointType);
    DrawPoint& InsertPoint(const DrawPoint& parentPoint, DrawPointType drawPointType, int placesAfterParent);
    void AppendPoints(std::span<const Vector3> localPositions, DrawPointType drawPointType);
    void CreateStartPoints();
    void CreateEdgeCollider();

    Ref<DrawPoint> outerDrawPointTemplate;  ///< For both kinds.
    Ref<Transform> pointsParentTransform;
    Ref<MeshRenderer> innerMeshFilter;
    Ref<MeshRenderer> outerMeshFilter;
    Ref<PolygonCollider2D> formCollider;
    Ref<EdgeCollider2D> edgeCollider;
    Ref<LevelsCreaterManager> levelsCreaterManager;
    float innerMeshOffset = 0.2f;

    std::vector<Ref<DrawPoint>> listOuterDrawPoints;
    std::vector<Ref<DrawPoint>> listInnerDrawPoints;
    std::vector<Vector2> edgeColliderVertexes;

    COMPONENT(FormCreater, Component, outerDrawPointTemplate, pointsParentTransform, innerMeshFilter, outerMeshFilter,
              formCollider, edgeCollider, levelsCreaterManager, innerMeshOffset)
};
