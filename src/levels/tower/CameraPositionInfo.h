#pragma once

#include "engine/scene/Scene.h"

/// One location of the tower: the band of heights in which the camera sees it, and where things stand meanwhile.
struct CameraPositionInfo {
    float borderYPosition = 0;  ///< The camera's local y at which the band begins.
    Color cameraColor;
    Ref<Transform> currentTowerTransform;
    /// The cloud is at the bottom place up to the middle one's height, and at the top place above. Either may be
    /// missing.
    Ref<Transform> bottomCloudsTransform;
    Ref<Transform> middleCloudsTransform;
    Ref<Transform> topCloudsTransform;

    float currentSegmentFillAmount = 0;
    bool isTarget = false;  ///< The main penguin stands here.

    RECORD(CameraPositionInfo, borderYPosition, cameraColor, currentTowerTransform, bottomCloudsTransform,
           middleCloudsTransform, topCloudsTransform)
};

/// A place for a cloud, and whether one has been put there.
struct TowerCloudInfo {
    Ref<Transform> positionTransform;
    bool isCreated = false;

    RECORD(TowerCloudInfo, positionTransform, isCreated)
};
