/*
 * Moves the rig in one of two ways, on each UpdateCamera call after Initialize: it follows a
 * transform, or it glides to a fixed point. SetCameraFollowTransform and SetCameraPosition choose
 * between them, and both ways move through GlideTowards. The view's extents, its rectangle and the
 * fade's scale all derive from the camera's current orthographic size.
 */
#include "flight/camera/CameraController.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER(CameraController)

namespace {

constexpr float ACCURACY = 0.1f;
/// Keeps the followed point a quarter of the way up the view, so that the player sees what is coming.
constexpr Vector2 FollowAnchor{0.5f, 0.75f};

float ScreenAspect() {
    return static_cast<float>(Screen::Width) / static_cast<float>(Screen::Height);
}

}  // namespace

void CameraController::Awake() {
    // The orthographic size is half the view's height, so dividing by the aspect fixes the width:
    // at 1080 x 1920 the aspect is 0.5625 and the size about 11.56, which gives a half width of
    // 6.5.
    defaultCameraSize = GAME_CAMERA_SIZE_COEFFICIENT / ScreenAspect();
    defaultFadeObjectLocalScale = fadeObjectTransform->LocalScale();
    UnfadeCamera();
}

void CameraController::Initialize(Transform* followed) {
    SetCameraFollowTransform(followed, FollowTime, false);
    isInitialized = true;
}

void CameraController::UpdateCamera(float deltaTime) {
    if (!isInitialized) return;
    const Vector3 position = GetTransform().Position();

    if (followedTransform && followedTransform->Position() != position) {
        const float wanted = CalculateCameraPosition(followedTransform->Position()).y;
        // Only the height follows; x and z stay the rig's own. Without force, a wanted height
        // below the present one is replaced by the present one.
        GlideTowards({position.x, isForceMove ? wanted : std::max(wanted, position.y), position.z}, smoothTime,
                     deltaTime);
    } else if (isForceMove) {
        GlideTowards(targetPosition, targetMoveTime, deltaTime);
        // The slot is emptied before the call, so the callback runs once and may itself start a
        // new move with its own callback.
        if (glm::distance(GetTransform().Position(), targetPosition) < ACCURACY) std::exchange(moveCallback, nullptr)();
    }
    // Measured from the real displacement within this update, with zero for a zero step to avoid
    // the division.
    velocity = deltaTime > 0 ? (GetTransform().Position() - position) / deltaTime : Vector3(0);
}

void CameraController::GlideTowards(Vector3 target, float time, float deltaTime) {
    Vector3 position = GetTransform().Position();
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = SmoothDamp(position[axis], target[axis], currentVelocity[axis], time, deltaTime);
    }
    GetTransform().SetPosition(position);
}

void CameraController::SetCameraFollowTransform(Transform* followed, float followTime, bool isForced) {
    currentVelocity = Vector3(0);
    // Resets the anchor too, so a custom one has to be set after this call.
    currentCameraAnchor = FollowAnchor;
    followedTransform = followed;
    smoothTime = followTime;
    isForceMove = isForced;
}

void CameraController::SetCameraPosition(Vector3 position, float time, Callback<> callback) {
    // A jump leaves the follow settings alone, so a followed transform goes on steering the rig at
    // the next update.
    if (Approximately(time, 0)) {
        GetTransform().SetPosition(position);
        callback();
        return;
    }
    followedTransform = nullptr;
    moveCallback = std::move(callback);
    targetPosition = {0, position.y, position.z};
    targetMoveTime = time;
    isForceMove = true;
}

void CameraController::SetDefaultSize() {
    gameCamera->SetOrthographicSize(defaultCameraSize);
}

Vector3 CameraController::CalculateCameraPosition(Vector3 position) const {
    // With an extent of 10 and an anchor of 0.75, the rig stands 5 above the point, which is then
    // 5 above the view's lower edge.
    return position + Vector3(0, CameraVerticalExtent() * (2 * currentCameraAnchor.y - 1), 0);
}

void CameraController::FadeCamera(int sortingOrder, std::string_view sortingLayer) {
    // Scales with the zoom: a view 1.5 times the default size gets a fade 1.5 times as large.
    fadeObjectTransform->SetLocalScale(defaultFadeObjectLocalScale * (CameraVerticalExtent() / defaultCameraSize));
    fadeObjectTransform->GetObject().SetActive(true);
    fadeSprite->SetSortingOrder(sortingOrder);
    fadeSprite->SetSortingLayer(sortingLayer);
}

void CameraController::UnfadeCamera() {
    fadeObjectTransform->GetObject().SetActive(false);
}

float CameraController::CameraVerticalExtent() const {
    return gameCamera->OrthographicSize();
}

float CameraController::CameraHorizontalExtent() const {
    return CameraVerticalExtent() * ScreenAspect();
}

Rect CameraController::CameraRect() const {
    return Rect::Around(CachedCameraTransform().Position(),
                        2.0f * Vector2(CameraHorizontalExtent(), CameraVerticalExtent()));
}

Transform& CameraController::CachedCameraTransform() const {
    return gameCamera->GetTransform();
}
