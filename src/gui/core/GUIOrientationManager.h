#pragma once

#include "engine/host/Screen.h"
#include "frame/app/SingletonBehaviour.h"
#include "gui/core/GUILayouterRotationType.h"

/// Watches how the phone is held, turns the design size to match, and tells the root layouters.
class GUIOrientationManager final : public SingletonBehaviour<GUIOrientationManager> {
public:
    static inline Event<GUILayouterRotationType> OnDeviceOrientationChanged;

    /// Until the first rotation, the shape of the screen decides.
    static GUILayouterRotationType CurrentRotationType();

    void CheckOrientation();
    void RotateToLandscape() { RotateTo(GUILayouterRotationType::Landscape); }
    void RotateToPortrait() { RotateTo(GUILayouterRotationType::Portrait); }

private:
    void Awake() override;
    void Update() override { CheckOrientation(); }
    void FollowDevice();
    void FollowScreen();
    static void RotateTo(GUILayouterRotationType type);

    static inline GUILayouterRotationType currentRotationType = GUILayouterRotationType::Both;

    DeviceOrientation lastDeviceOrientation = DeviceOrientation::Unknown;
    ScreenOrientation lastScreenOrientation = ScreenOrientation::Unknown;

    COMPONENT(GUIOrientationManager, Component)
};
