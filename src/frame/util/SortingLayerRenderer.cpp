/*
 * Keeps a sorting layer and order and hands both to the Renderer on the same object, once on
 * waking and again at each set. Without a renderer the values are just stored.
 */
#include "frame/util/SortingLayerRenderer.h"

#include "engine/render/Renderer.h"

REGISTER(SortingLayerRenderer)

void SortingLayerRenderer::Awake() {
    SetSortingLayerID(sortingLayerID);
    SetSortingOrder(sortingOrder);
}

void SortingLayerRenderer::SetSortingLayerID(SortingLayer value) {
    sortingLayerID = value;
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetSortingLayer(value);
}

void SortingLayerRenderer::SetSortingOrder(int value) {
    sortingOrder = value;
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetSortingOrder(value);
}
