#pragma once

#include "frame/util/MinMaxValue.h"
#include "levels/backgrounds/tiles/BackgroundTile.h"

class Airplane;
class Cloud;
class FlyingObject;

/// A tile of sky with scattered clouds, tinted by their height, and now and then an airplane.
class CloudChunk final : public BackgroundTile {
public:
    struct DistanceGradient {
        float distance = 0;
        Color32 color;

        RECORD(DistanceGradient, distance, color)
    };

    void Initialize(Transform& parent, Vector2 position) override;
    void Shutdown() override;
    void UpdateTile(float deltaTime) override;
    /// None without any colours: the clouds then keep their own.
    std::optional<Color32> GetCurrentColor(float distance) const;

private:
    /// At a random height, and up to `maxHeadStart` seconds on its way.
    void Launch(FlyingObject& flyer, float maxHeadStart);
    void TintClouds();

    std::vector<Ref<Cloud>> cloudTemplates;
    int cloudsCount = 5;
    std::vector<DistanceGradient> distanceGradients;
    Ref<Airplane> airplaneTemplates;
    float airplaneCreatePercent = 0.5f;  ///< The chance of having none.

    std::vector<Ref<Cloud>> createdClouds;
    Ref<Airplane> createdAirplane;

    COMPONENT(CloudChunk, BackgroundTile, cloudTemplates, cloudsCount, distanceGradients, airplaneTemplates,
              airplaneCreatePercent)
};
