#pragma once

#include "engine/core/Math.h"

enum class GUILayouterType { Horizontal, Vertical };
ENUM(GUILayouterType, Horizontal, Vertical)

enum class AnchorType { Top, Bottom, Left, Right, Center };
ENUM(AnchorType, Top, Bottom, Left, Right, Center)

/// The slot that a layout cell was given.
struct LayoutCellInfo {
    GUILayouterType type = GUILayouterType::Horizontal;
    AnchorType anchor = AnchorType::Center;
    Rect cellRect;  ///< In the layouter's units.

    /// From the middle of the cell to the middle of the anchored side, less half of `contentSize`.
    Vector2 AnchorOffset(Vector2 contentSize = {}) const {
        const Vector2 room = (cellRect.Size() - contentSize) / 2.0f;
        switch (anchor) {
            case AnchorType::Top: return {0, room.y};
            case AnchorType::Bottom: return {0, -room.y};
            case AnchorType::Left: return {-room.x, 0};
            case AnchorType::Right: return {room.x, 0};
            case AnchorType::Center: break;
        }
        return {};
    }

    /// Moves a local position to AnchorOffset along the anchor's axis only; Center counts as horizontal.
    Vector3 Aligned(Vector3 position, Vector2 contentSize) const {
        const int axis = anchor == AnchorType::Top || anchor == AnchorType::Bottom ? 1 : 0;
        position[axis] = AnchorOffset(contentSize)[axis];
        return position;
    }

    /// Moves a local position onto the anchored side, or into the middle.
    Vector3 OnAnchor(Vector3 position) const {
        return anchor == AnchorType::Center ? Vector3(0, 0, position.z) : Aligned(position, {});
    }
};

/// A component that fits itself to the slot of a GUILayoutCell.
class ILayoutCellHandler {
public:
    virtual void RepositionForCell(const LayoutCellInfo& info) = 0;

protected:
    ~ILayoutCellHandler() = default;
};
