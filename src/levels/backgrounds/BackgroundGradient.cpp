/*
 * Builds the sky's mesh from the camera's view and colours its rows by distance. A change of shape
 * goes through CreateMesh, which makes a new mesh and colours it; a change of distance only runs
 * LerpColors on the mesh that is there.
 */
#include "levels/backgrounds/BackgroundGradient.h"

#include "engine/render/MeshRenderer.h"
#include "flight/camera/CameraController.h"
#include "levels/backgrounds/DistanceBlend.h"

REGISTER(BackgroundGradient)

BackgroundGradient::Colors BackgroundGradient::Colors::Lerp(const Colors& from, const Colors& to, float t) {
    return {::Lerp(from.topColor, to.topColor, t), ::Lerp(from.middleColor, to.middleColor, t),
            ::Lerp(from.bottomColor, to.bottomColor, t)};
}

void BackgroundGradient::Start() {
    // Awake may have run before there was a controller above; this is the second try.
    if (!gradientMesh) FitToCamera();
}

void BackgroundGradient::FitToCamera() {
    // Without a controller the mesh stays as it was, but a setting changed through Reshape is kept
    // for the next fit.
    if (const auto* camera = GetObject().GetComponentInParent<CameraController>()) CreateMesh(camera->CameraRect());
}

void BackgroundGradient::Reshape(float& setting, float value) {
    setting = value;
    FitToCamera();
}

void BackgroundGradient::SetDistance(float value) {
    distance = Clamp(value, 0, std::numeric_limits<float>::max());
    LerpColors();
}

void BackgroundGradient::CreateMesh(const Rect& view) {
    // With all three settings at 0.5, the centre is 0, `blended` 0.25 and `solid` 0.125. For a
    // view 10 high the rows then lie at -10, -5, -2.5, 2.5, 5 and 10.
    const float centre = gradientRelativePosition - 0.5f;
    const float blended = gradientRelativeWidth / 2;
    const float solid = blended * gradientIntensityRelativeWidth;

    std::vector<Vector3> vertices;
    for (const float row : {-0.5f, centre - blended, centre - solid, centre + solid, centre + blended, 0.5f}) {
        vertices.emplace_back(-view.width, 2 * view.height * row, 0);
        vertices.emplace_back(view.width, 2 * view.height * row, 0);
    }

    gradientMesh = std::make_shared<Mesh>();
    // One row at a time: each band is painted once. Stepping a vertex at a time would add every band again in the
    // other winding, which faces of either winding draw, and so would paint the whole sky twice.
    for (int k = 0; k + 3 < std::ssize(vertices); k += 2) {
        gradientMesh->triangles.insert(gradientMesh->triangles.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    gradientMesh->SetVertices(std::move(vertices));
    meshFilter->SetSharedMesh(gradientMesh);
    // The new mesh has no colours yet, so they are set even though the distance is the same.
    LerpColors();
}

void BackgroundGradient::LerpColors() {
    if (!gradientMesh || distanceGradients.empty()) return;

    const auto [from, to, fraction] = DistanceBlend<DistanceGradient>::At(distanceGradients, distance);
    const Colors bands = Colors::Lerp(from.colors, to.colors, fraction);
    constexpr std::size_t VerticesPerBand = 4;
    gradientMesh->colors.clear();
    // Follows the vertices, which run from the bottom up, two to a row. Each colour fills two rows
    // and is solid between them; the blending happens between one pair and the next.
    for (const Color& band : {bands.bottomColor, bands.middleColor, bands.topColor}) {
        gradientMesh->colors.insert(gradientMesh->colors.end(), VerticesPerBand, band);
    }
}
