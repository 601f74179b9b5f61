/*
 * Receives a slot from a layouter, centres the object on it along one axis, and hands the same
 * rectangle to the handlers found on the referenced objects. Handlers are gathered on waking, and
 * again during a reposition while the list is still empty.
 */
#include "gui/core/GUILayoutCell.h"

#include "engine/core/Ranges.h"
#include "frame/app/CustomDebug.h"
#include "gui/toolkit/vx2dSystem.h"

REGISTER(GUILayoutCell)

void GUILayoutCell::SetSizeValue(float value) {
    sizeValue = value;
    MultiplyRetinaSize();
}

void GUILayoutCell::InitHandlerObjects() {
    for (const Ref<SceneObject>& holder : layoutHandlerObjects) {
        const Ref<ILayoutCellHandler> handler = holder ? holder->GetComponent<ILayoutCellHandler>() : nullptr;
        if (!handler) {
            // The name is kept from before the first suffix, so repeated failures do not pile up
            // suffixes.
            if (!cachedName) cachedName = GetObject().Name();
            GetObject().SetName(*cachedName + "(NOT_FOUND_HANDLERS)");
            CustomDebug::LogWarning("no handlers found in GUILayoutCell references, sceneObject name = {}",
                                    *cachedName);
        } else if (!Contains(layoutHandlers, handler)) {
            layoutHandlers.push_back(handler);
        }
    }
}

void GUILayoutCell::Reposition(GUILayouterType axis, const Rect& rect) {
    receivedRect = rect;
    receivedType = axis;

    Vector3 position = GetTransform().LocalPosition();
    const int index = axis == GUILayouterType::Horizontal ? 0 : 1;
    position[index] = rect.Center()[index];
    GetTransform().SetLocalPosition(position);

    if (layoutHandlers.empty()) InitHandlerObjects();
    for (const Ref<ILayoutCellHandler>& handler : layoutHandlers) {
        if (handler) handler->RepositionForCell({receivedType, cellContentAnchor, receivedRect});
    }
}

void GUILayoutCell::Awake() {
    InitHandlerObjects();
    MultiplyRetinaSize();
}

void GUILayoutCell::MultiplyRetinaSize() {
    // Doubles the stored value itself: on retina 50 becomes 100, and another call without a fresh
    // value makes it 200.
    if (type == GUILayoutCellType::FixedSize && vx2dSystem::IsRetina()) sizeValue *= 2;
}
