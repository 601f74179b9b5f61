#pragma once

#include "engine/scene/Scene.h"

class Mesh;
class MeshRenderer;

/// The sky: three bands of colour that blend into one another, on a mesh twice the size of the view. It needs a
/// CameraController above it, by the time it starts.
class BackgroundGradient final : public Component {
public:
    struct Colors {
        static Colors Lerp(const Colors& from, const Colors& to, float t);

        Color topColor;
        Color middleColor;
        Color bottomColor;

        RECORD(Colors, topColor, middleColor, bottomColor)
    };

    struct DistanceGradient {
        float distance = 0;
        Colors colors;

        RECORD(DistanceGradient, distance, colors)
    };

    /// Chooses the colours.
    void SetDistance(float value);
    void SetGradientRelativePosition(float value) { Reshape(gradientRelativePosition, value); }
    void SetGradientRelativeWidth(float value) { Reshape(gradientRelativeWidth, value); }
    void SetGradientIntensityRelativeWidth(float value) { Reshape(gradientIntensityRelativeWidth, value); }

    void CreateMesh(const Rect& view);

private:
    void Awake() override { FitToCamera(); }
    void Start() override;

    void FitToCamera();
    void Reshape(float& setting, float value);
    void LerpColors();

    Ref<MeshRenderer> meshFilter;
    float gradientRelativePosition = 0.5f;        ///< Of the middle band's centre, as a share of the mesh's height.
    float gradientRelativeWidth = 0.5f;           ///< From the top of the bottom band to the bottom of the top one.
    float gradientIntensityRelativeWidth = 0.5f;  ///< The solid middle band's share of that.
    std::vector<DistanceGradient> distanceGradients;
    float distance = 0;

    std::shared_ptr<Mesh> gradientMesh;

    COMPONENT(BackgroundGradient, Component, meshFilter, gradientRelativePosition, gradientRelativeWidth,
              gradientIntensityRelativeWidth, distanceGradients, distance)
};
