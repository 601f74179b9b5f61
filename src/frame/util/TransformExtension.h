#pragma once

#include "engine/scene/Scene.h"

/// Moves a transform along one axis, and names it.
namespace TransformExtension {

inline void SetLocalPositionX(Transform& t, float x) {
    t.SetLocalPosition({x, t.LocalPosition().y, t.LocalPosition().z});
}
inline void SetLocalPositionY(Transform& t, float y) {
    t.SetLocalPosition({t.LocalPosition().x, y, t.LocalPosition().z});
}
inline void SetLocalPositionZ(Transform& t, float z) {
    t.SetLocalPosition({Vector2(t.LocalPosition()), z});
}
inline void SetGlobalPositionX(Transform& t, float x) {
    t.SetPosition({x, t.Position().y, t.Position().z});
}
inline void SetGlobalPositionY(Transform& t, float y) {
    t.SetPosition({t.Position().x, y, t.Position().z});
}
inline void SetGlobalPositionZ(Transform& t, float z) {
    t.SetPosition({Vector2(t.Position()), z});
}

/// "/Root/Panel/Button".
inline std::string FullTransformName(const Transform* t) {
    return t ? FullTransformName(t->Parent()) + "/" + t->GetObject().Name() : "";
}

}  // namespace TransformExtension
