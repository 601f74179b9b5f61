#pragma once

#include "engine/scene/Scene.h"

class Camera;
class Renderer;

/// The rig that carries a level's camera, its backgrounds and a fade over the whole view. It follows the penguin
/// upwards and never down, which is what makes a fall deadly.
class CameraController final : public Component {
public:
    /// Half the view's width: every screen shows the same 13 units.
    static constexpr float GAME_CAMERA_SIZE_COEFFICIENT = 6.5f;
    static constexpr float DEFAULT_PENGUIN_DEATH_ZONE = 2;
    static constexpr Vector2 DEFAULT_CAMERA_ANCHOR{0.5f, 0.5f};

    void Initialize(Transform* followed);
    void UpdateCamera(float deltaTime);

    /// The usual way to follow: smoothly, and upwards only.
    void Follow(Transform& followed) { SetCameraFollowTransform(&followed, FollowTime, false); }
    /// Null stops the camera where it is. Only a forced follow moves down.
    void SetCameraFollowTransform(Transform* followed, float followTime, bool isForced);
    /// With no time, jumps there. Otherwise stops following, glides to that height at x = 0 and calls back on arrival.
    void SetCameraPosition(Vector3 position, float time, Callback<> callback = nullptr);
    void SetDefaultSize();
    /// Where the rig must be to show `position` at the anchor.
    Vector3 CalculateCameraPosition(Vector3 position) const;

    /// Dims all that is drawn before that order of that layer.
    void FadeCamera(int sortingOrder, std::string_view sortingLayer);
    void UnfadeCamera();

    float CameraVerticalExtent() const;
    float CameraHorizontalExtent() const;
    /// The visible part of the world.
    Rect CameraRect() const;
    bool IsPointIntoCameraView(Vector2 point) const { return CameraRect().Contains(point); }
    /// A penguin at or below this height has fallen out of the game.
    float PenguinDeathZone() const { return CameraRect().y - DEFAULT_PENGUIN_DEATH_ZONE; }
    /// Over the last update.
    Vector3 Velocity() const { return velocity; }

    Camera& GameCamera() const { return *gameCamera; }
    Transform& CachedCameraTransform() const;
    Transform& BackgroundTransform() const { return *backgroundTransform; }
    Transform* FollowedTransform() const { return followedTransform.Get(); }
    Vector2 CurrentCameraAnchor() const { return currentCameraAnchor; }
    void SetCurrentCameraAnchor(Vector2 value) { currentCameraAnchor = value; }

private:
    static constexpr float FollowTime = 0.2f;

    void Awake() override;

    void GlideTowards(Vector3 target, float time, float deltaTime);

    Ref<Camera> gameCamera;
    Ref<Transform> backgroundTransform;
    Ref<Transform> fadeObjectTransform;
    Ref<Renderer> fadeSprite;

    bool isInitialized = false;
    float defaultCameraSize = 1;
    Vector3 defaultFadeObjectLocalScale{1};
    Vector2 currentCameraAnchor{0};
    Vector3 currentVelocity{0};  ///< The spring's, shared by following and gliding.
    Vector3 velocity{0};

    Ref<Transform> followedTransform;
    float smoothTime = 0.1f;

    bool isForceMove = false;
    Vector3 targetPosition{0};
    float targetMoveTime = 0;
    Callback<> moveCallback;

    COMPONENT(CameraController, Component, gameCamera, backgroundTransform, fadeObjectTransform, fadeSprite)
};
