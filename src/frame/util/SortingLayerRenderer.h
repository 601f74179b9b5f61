#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"
#include "frame/util/InspectorAttributes.h"

/// Gives the renderer on its object, if there is one, a place in the drawing order.
class SortingLayerRenderer final : public Component {
public:
    static FieldAttributes Attributes() {
        return {{"sortingLayerID", SortingLayerAttribute("SortingLayerID")},
                {"sortingOrder", PropertyValueAttribute("SortingOrder")}};
    }

    SortingLayer SortingLayerID() const { return sortingLayerID; }
    void SetSortingLayerID(SortingLayer value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

private:
    void Awake() override;

    SortingLayer sortingLayerID;
    int sortingOrder = 0;

    COMPONENT(SortingLayerRenderer, Component, sortingLayerID, sortingOrder)
};
