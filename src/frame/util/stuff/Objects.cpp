#include "frame/util/stuff/Objects.h"

#include "flight/obstacles/movement/BehaviourType.h"
#include "flight/obstacles/movement/ObstacleBehaviourMove.h"
#include "flight/obstacles/movement/ObstacleBehaviourRotate.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/toolkit/vx2dTextMesh.h"

namespace StuffUtility {

ObstacleBehaviourBase* AddBehaviourComponent(SceneObject& object, BehaviourType type,
                                             const std::string& behaviourText) {
    ObstacleBehaviourBase* behaviour = nullptr;
    if (type == BehaviourType::Move) behaviour = &object.AddComponent<ObstacleBehaviourMove>();
    if (type == BehaviourType::Rotate) behaviour = &object.AddComponent<ObstacleBehaviourRotate>();
    if (behaviour && !behaviourText.empty()) behaviour->Initialize(object.GetTransform(), behaviourText);
    return behaviour;
}

Routine FixedCellByText(Ref<GUILayoutCell> cell, Ref<vx2dTextMesh> textMesh) {
    co_await EndOfFrame();
    if (!textMesh) textMesh = cell->GetObject().GetComponentInChildren<vx2dTextMesh>();
    cell->SetFixedSizeValue(textMesh->GetEstimatedMeshBoundsForString(textMesh->Text()).size.x);

    if (auto* layouter = cell->GetObject().GetComponentInParent<GUILayouter>()) {
        Rect area = cell->ReceivedRect();
        area.width = cell->SizeValue();
        cell->Reposition(layouter->GetType(), area);
        layouter->UpdateLayout();
    }
}

}  // namespace StuffUtility
