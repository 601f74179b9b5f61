#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"

/// Gives the screen pictures on and below its object their place among the others.
class Canvas final : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value) { sortingLayer = value; }

private:
    SortingLayer sortingLayer;

    COMPONENT(Canvas, Component, sortingLayer)
};
