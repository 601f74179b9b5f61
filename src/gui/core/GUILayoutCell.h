#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

/// What a cell's size value means.
enum class GUILayoutCellType {
    FixedSize,          ///< Units.
    Flexible,           ///< A weight in sharing what the other cells leave.
    RelativeFixedSize,  ///< A share of the layouter's length.
};
ENUM(GUILayoutCellType, FixedSize, Flexible, RelativeFixedSize)

/// One slot of a GUILayouter. It moves to the middle of the slot and passes the rectangle on to its handlers.
class GUILayoutCell : public Component {
public:
    GUILayoutCellType GetType() const { return type; }
    void SetType(GUILayoutCellType value) { type = value; }
    float SizeValue() const { return sizeValue; }
    /// A fixed size is doubled on retina screens. Acts at the layouter's next UpdateLayout.
    void SetSizeValue(float value);
    /// The same without the doubling, for sizes that were measured.
    void SetFixedSizeValue(float value) { sizeValue = value; }

    const Rect& ReceivedRect() const { return receivedRect; }
    GUILayouterType ReceivedType() const { return receivedType; }
    AnchorType CellContentAnchor() const { return cellContentAnchor; }
    /// Additions are only noticed while the cell has no handler yet, or by InitHandlerObjects.
    std::vector<Ref<SceneObject>>& LayoutHandlerObjects() { return layoutHandlerObjects; }
    void InitHandlerObjects();
    void ResetLayoutHandlers() { layoutHandlers.clear(); }

    void Reposition(GUILayouterType axis, const Rect& rect);

protected:
    void Awake() override;
    virtual void MultiplyRetinaSize();

private:
    GUILayoutCellType type = GUILayoutCellType::FixedSize;
    float sizeValue = 0;
    std::vector<Ref<SceneObject>> layoutHandlerObjects;  ///< The first handler on each gets the rectangle.
    AnchorType cellContentAnchor = AnchorType::Center;

    Rect receivedRect;
    GUILayouterType receivedType = GUILayouterType::Horizontal;
    std::vector<Ref<ILayoutCellHandler>> layoutHandlers;
    std::optional<std::string> cachedName;

    COMPONENT(GUILayoutCell, Component, type, sizeValue, layoutHandlerObjects, cellContentAnchor)
};
