#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "gui/core/GUILayouterRotationType.h"
#include "gui/core/ILayoutCellHandler.h"

class GUILayoutCell;

/// Divides a rectangle along one axis among the cells that are its direct children. Along the axis the cells run from
/// its origin to its length; across it they are centred. It takes the whole screen unless a cell gives it less.
class GUILayouter : public Component, public ILayoutCellHandler {
public:
    GUILayouterType GetType() const { return type; }
    void SetType(GUILayouterType value) { type = value; }
    bool IsRootLayouter() const { return isRootLayouter; }
    void SetIsRootLayouter(bool value) { isRootLayouter = value; }
    GUILayouterRotationType RotationType() const { return rotationType; }

    const std::optional<Rect>& OccupiedPixels() const { return occupiedPixels; }
    /// Lays out at once. The cells are collected the first time.
    void SetOccupiedPixels(const Rect& value);
    /// Call it after changing the size of a cell.
    void UpdateLayout();
    /// Takes the whole screen, unless it has a rectangle already.
    void Initialize();
    /// Forgets the cells and the rectangle.
    void ResetLayouter();

    void RepositionForCell(const LayoutCellInfo& info) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void GUIOrientationManager_OnDeviceOrientationChanged(GUILayouterRotationType current);
    void ShowOnlyIn(GUILayouterRotationType current);
    Routine InitializeAtEndOfFrame();

    GUILayouterType type = GUILayouterType::Horizontal;
    GUILayouterRotationType rotationType = GUILayouterRotationType::Both;
    bool isRootLayouter = true;  ///< Follows changes of orientation.
    bool isInversed = false;     ///< The first cell is at the far end: on the right, or on top.

    std::vector<Ref<GUILayoutCell>> cells;
    std::optional<Rect> occupiedPixels;
    bool isDirty = false;

    COMPONENT(GUILayouter, Component, type, rotationType, isRootLayouter, isInversed)
};
