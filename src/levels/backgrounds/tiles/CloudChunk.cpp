/*
 * Fills a tile with random clouds and sometimes an airplane, taken from pools when the tile starts
 * and given back when it shuts down. In between, each update moves them and tints the clouds
 * afresh, by the tile's world height, from a list of colours ordered by distance.
 */
#include "levels/backgrounds/tiles/CloudChunk.h"

#include "frame/util/ArrayExtention.h"
#include "levels/backgrounds/DistanceBlend.h"
#include "levels/backgrounds/PooledScenery.h"
#include "levels/backgrounds/tiles/Airplane.h"
#include "levels/backgrounds/tiles/Cloud.h"

REGISTER(CloudChunk)

void CloudChunk::Initialize(Transform& parent, Vector2 position) {
    BackgroundTile::Initialize(parent, position);

    createdClouds.clear();
    for (int i = 0; i < cloudsCount && !cloudTemplates.empty(); ++i) {
        const Ref<Cloud> cloud = ArrayExtention::RandomObject(cloudTemplates);
        // An empty pick is skipped, so there may be fewer clouds than cloudsCount.
        if (cloud) Launch(*createdClouds.emplace_back(PopCopy(*cloud)), 20);
    }
    TintClouds();

    createdAirplane = nullptr;
    if (airplaneTemplates && airplaneCreatePercent <= Random::Value()) {
        createdAirplane = PopCopy(*airplaneTemplates);
        Launch(*createdAirplane, 1);
    }
}

// The order matters: Initialize restarts the flight, and the head start comes last because, as in
// Airplane, it sets the x that the placing puts at 0.
void CloudChunk::Launch(FlyingObject& flyer, float maxHeadStart) {
    flyer.Initialize();
    flyer.GetTransform().SetParent(&GetTransform());
    flyer.GetTransform().SetLocalPosition({0, Random::Range(0.0f, TileHeight()), 0});
    flyer.UpdateFlyingObject(Random::Range(0.0f, maxHeadStart));
}

void CloudChunk::UpdateTile(float deltaTime) {
    for (const Ref<Cloud>& cloud : createdClouds) cloud->UpdateFlyingObject(deltaTime);
    TintClouds();
    if (createdAirplane) createdAirplane->UpdateFlyingObject(deltaTime);
}

void CloudChunk::Shutdown() {
    for (Ref<Cloud>& cloud : createdClouds) ReturnAndForget(cloud);
    createdClouds.clear();
    ReturnAndForget(createdAirplane);
}

void CloudChunk::TintClouds() {
    const std::optional<Color32> tint = GetCurrentColor(GetTransform().Position().y);
    // Without gradients the clouds keep the colour they have.
    if (!tint) return;
    for (const Ref<Cloud>& cloud : createdClouds) cloud->SetColor(*tint);
}

std::optional<Color32> CloudChunk::GetCurrentColor(float distance) const {
    if (distanceGradients.empty()) return std::nullopt;
    const auto blend = DistanceBlend<DistanceGradient>::At(distanceGradients, distance);
    // Between a red of 100 at distance 0 and 200 at distance 50, a distance of 25 gives a fraction
    // of 0.5 and a red of 150.
    const auto mix = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>(
            Lerp<float>(blend.from.color.*channel, blend.to.color.*channel, blend.fraction));
    };
    return Color32{mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
}
