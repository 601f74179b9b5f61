/*
 * Keeps hold of one scene object and carries out the designer's edits on it. What the object is
 * gets looked up from its components at each call, so there is no separate kind to keep in step.
 * Edits to a corner end by rebuilding the wall it belongs to. MoveTo, InsertPoint and the other
 * edits use the object without a test, so callers must check the selection first.
 */
#include "editor/window/Selection.h"

#include "flight/obstacles/ObstacleBase.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"
#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/StuffUtility.h"
#include "levels/authoring/FormCreater.h"
#include "levels/authoring/LevelsCreater.h"
#include "levels/authoring/Outline.h"

namespace {

/// Obstacles are picked by their origin, which even the invisible ones have.
constexpr float ObstacleReach = 0.8f;

template <class T>
T* NearestBelow(const Transform& root, Vector2 place, float reach) {
    T* nearest = nullptr;
    for (T* candidate : root.GetObject().GetComponentsInChildren<T>()) {
        const float distance = glm::distance(Vector2(candidate->GetTransform().Position()), place);
        // The reach shrinks to the nearest so far. From a reach of 0.8, distances of 0.5, 0.7 and
        // 0.3 leave the third; of two equal ones the first stays.
        if (distance >= reach) continue;
        reach = distance;
        nearest = candidate;
    }
    return nearest;
}

template <class Info>
std::string Checked(const std::string& json, Info fallback) {
    if (json.empty()) return JsonConvert::SerializeObject(fallback);
    // Parsed just to test it: the designer's own text is what gets returned.
    if (!JsonConvert::DeserializeObject<Info>(json)) throw JsonError("that is no movement");
    return json;
}

}  // namespace

void Selection::Pick(Vector2 place, float reach) {
    Select(NearestBelow<DrawPoint>(bench.ParentTransform(), place, reach));
    // Selecting null empties the selection, so each further line runs only if the one before found
    // nothing. Zoomed far out, the reach may exceed the obstacles' own, and then the larger
    // counts.
    if (!object) Select(NearestBelow<ObstacleBase>(bench.ParentTransform(), place, std::max(reach, ObstacleReach)));
    if (!object) Select(FormAt(place));
}

DrawPoint* Selection::Point() const {
    return object ? object->GetComponent<DrawPoint>() : nullptr;
}

ObstacleBase* Selection::Obstacle() const {
    return object ? object->GetComponent<ObstacleBase>() : nullptr;
}

FormCreater* Selection::Form() const {
    return object ? object->GetComponentInParent<FormCreater>() : nullptr;
}

void Selection::MoveTo(Vector2 place) {
    // Depth is kept, as the place has just x and y.
    object->GetTransform().SetPosition({place, object->GetTransform().Position().z});
    if (Point()) Form()->Create();
}

void Selection::Delete() {
    // The wall is found before the corner goes, since it is reached through the corner and must be
    // rebuilt afterwards.
    FormCreater* form = Form();
    if (!Point()) return DestroyImmediate(*object);
    if (!form->DeletePoint(*Point())) return Log::Warning("A wall needs three corners");
    form->Create();
}

void Selection::InsertPoint(bool isAfter) {
    FormCreater& form = *Form();
    const DrawPoint& point = *Point();
    const DrawPointType type = point.GetDrawPointType();
    const auto& ring = type == DrawPointType::Outer ? form.OuterDrawPoints() : form.InnerDrawPoints();
    const auto index = std::ranges::find(ring, &point, &Ref<DrawPoint>::Get) - ring.begin();
    // The ring closes on itself: of four corners, the one before index 0 is (0 + 3) % 4 = 3, and
    // the one after index 3 is 0. The position is copied before the new corner is made.
    const Vector3 neighbour = ring[(index + (isAfter ? 1 : ring.size() - 1)) % ring.size()]->GetTransform().Position();

    Select(isAfter ? &form.CreateNextPoint(point, type) : &form.CreatePreviousPoint(point, type));
    // Moves the new corner, now selected, and so rebuilds the wall. Between (0, 0) and (4, 2) it
    // lands at (2, 1).
    MoveTo((point.GetTransform().Position() + neighbour) / 2.0f);
}

void Selection::PutUnderFormAt(Vector2 place) {
    const FormCreater* form = FormAt(place);
    object->GetTransform().SetParent(form ? &form->PointsParentTransform() : &bench.ParentTransform());
}

void Selection::SetRecord(std::string_view json) {
    if (!JsonConvert::DeserializeObject<JsonObject>(json)) throw JsonError("that is no record");
    Obstacle()->Deserialize(json);
}

void Selection::SetMovement(BehaviourType type, const std::string& json) {
    const BehaviourBaseInfo gentle{type, 2, 0, Curve::EaseInOut(), true};
    // Made before the old movement is touched, because Checked may throw and the object must then
    // stay as it was. Types other than Move are checked as rotations.
    const std::string record = type == BehaviourType::Move ? Checked(json, BehaviourMoveInfo{gentle, {3, 0}})
                                                           : Checked(json, BehaviourRotateInfo{gentle, 90});

    if (auto* old = object->GetComponent<ObstacleBehaviourBase>()) Destroy(*old);
    ObstacleBehaviourBase* behaviour = StuffUtility::AddBehaviourComponent(*object, type, record);
    if (Obstacle()) Obstacle()->SetObstacleBehaviour(behaviour);
}

FormCreater* Selection::FormAt(Vector2 place) const {
    FormCreater* topmost = nullptr;
    for (FormCreater* form : bench.ParentTransform().GetObject().GetComponentsInChildren<FormCreater>()) {
        // The place is brought into each wall's own space, so moved and turned walls are hit
        // correctly. Of overlapping walls the last one visited wins.
        if (Outline::Contains(form->OuterOutline(), form->GetTransform().ToLocal({place, 0}))) topmost = form;
    }
    return topmost;
}
