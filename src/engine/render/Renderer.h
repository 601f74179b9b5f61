#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"

/// Anything that cameras draw, while it is enabled. Within a camera the order is sorting layer, sorting order, render
/// queue, then z from far to near, then age: of two that tie, the one made later lies on top.
class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value) { sortingLayer = value; }
    void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayer::Named(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// A material that can be changed without affecting other renderers: the shared one is copied if others hold it.
    Material& OwnMaterial();

    /// Around all that Draw adds, in the object's own space.
    virtual Bounds LocalBounds() const { return {}; }
    /// For culling and sorting. Override it instead of LocalBounds when the triangles live in world space.
    virtual Bounds WorldBounds() const;
    /// Adds the triangles, back to front. Only called for frames that are drawn, so it must change nothing that the
    /// game can see.
    virtual void Draw(DrawList& list) const = 0;

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    COMPONENT(Renderer, Component, sortingLayer, sortingOrder, material)
};
