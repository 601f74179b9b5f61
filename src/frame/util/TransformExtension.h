#pragma once

#include "engine/scene/Scene.h"

/// Moves a transform along one axis, and names it.
namespace TransformExtension {

/// Replaces one coordinate (0 x, 1 y, 2 z) of a transform's local or world position.
struct PositionAxisSetter {
    bool isLocal;
    int axis;

    void operator()(Transform& t, float value) const {
        Vector3 position = isLocal ? t.LocalPosition() : t.Position();
        position[axis] = value;
        if (isLocal) {
            t.SetLocalPosition(position);
        } else {
            t.SetPosition(position);
        }
    }
};

inline constexpr PositionAxisSetter SetLocalPositionX{true, 0}, SetLocalPositionY{true, 1}, SetLocalPositionZ{true, 2};
inline constexpr PositionAxisSetter SetGlobalPositionX{false, 0}, SetGlobalPositionY{false, 1},
    SetGlobalPositionZ{false, 2};

/// "/Root/Panel/Button".
inline std::string FullTransformName(const Transform* t) {
    return t ? FullTransformName(t->Parent()) + "/" + t->GetObject().Name() : "";
}

}  // namespace TransformExtension
