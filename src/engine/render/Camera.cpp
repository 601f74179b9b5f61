/*
 * Maps between the world, a camera's view and the screen, and lists the enabled cameras in drawing
 * order. WorldToScreen goes through WorldToView, while ScreenToWorld undoes the same steps by
 * hand, so a change to one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Screen.h"
#include "engine/scene/Registry.h"

REGISTER(Camera)

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Registry<Camera>::All();
    // Stable, so cameras of equal depth keep their registry order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::Aspect() const {
    const Vector2 pixels = viewport.Size() * Screen::Size();
    return pixels.y > 0 ? pixels.x / pixels.y : 1;
}

Matrix Camera::WorldToView() const {
    const Matrix turn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
    // Applied from the right: move, turn back, then scale. HalfView has z 1, so distances stay in
    // world units.
    return glm::translate(glm::scale(Matrix(1), 1.0f / HalfView()) * turn, -GetTransform().Position());
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 view = WorldToView() * Vector4(world, 1);
    return {(viewport.Center() + Vector2(view) * viewport.Size() / 2.0f) * Screen::Size(), view.z};
}

Vector3 Camera::ScreenToWorld(Vector2 screen, float distance) const {
    const Vector2 view = (screen / Screen::Size() - viewport.Center()) / viewport.Size() * 2.0f;
    return GetTransform().Position() + GetTransform().Rotation() * (Vector3(view, distance) * HalfView());
}

void Camera::OnEnable() {
    Registry<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Registry<Camera>::Remove(*this);
}
