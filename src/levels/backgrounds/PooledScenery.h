#pragma once

/// How pieces of scenery leave their pools and go back.

#include "frame/render/pools/ObjectPoolHelper.h"

template <std::derived_from<Component> T>
T& PopCopy(const T& original) {
    return *ObjectPoolHelper::Clone(original.GetObject()).template GetComponent<T>();
}

/// Harmless for an empty one.
template <class T>
void ReturnAndForget(Ref<T>& piece) {
    if (piece) ObjectPoolHelper::ReturnToPool(piece->GetObject());
    piece = nullptr;
}
