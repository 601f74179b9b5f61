/*
 * Switches a preview of background layers on and off and scrolls it with the camera. Starting
 * places the camera, copies the layers and hides the originals; OnGUI then turns each camera move
 * into a scroll of the copies; stopping removes them and shows the originals.
 */
#include "levels/backgrounds/BackgroundBuildHelper.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "flight/camera/CameraController.h"
#include "frame/util/TransformExtension.h"
#include "levels/backgrounds/BackgroundLayer.h"

REGISTER(BackgroundBuildHelper)

void BackgroundBuildHelper::SetIsRunning(bool value) {
    // The copies are children too, so a second start without a stop would take them for sources.
    if (isRunning == value) return;
    isRunning = value;
    ResetCamera();
    isRunning ? Rebuild() : DestroyCopies();
}

/// Puts the bottom left corner of the view on this object.
void BackgroundBuildHelper::ResetCamera() {
    if (!cachedCamera) return;
    // The orthographic size is half the view's height: with size 5 and aspect 2, the camera goes
    // 10 to the right of this object and 5 above it.
    const Vector2 halfView = Vector2(cachedCamera->Aspect(), 1) * cachedCamera->OrthographicSize();
    cameraPreviousPosition = {Vector2(GetTransform().Position()) + halfView, -10};
    cachedCamera->GetTransform().SetPosition(cameraPreviousPosition);
}

void BackgroundBuildHelper::Rebuild() {
    const auto sources = GetObject().GetComponentsInChildren<BackgroundLayer>();
    layersTemplates.assign(sources.begin(), sources.end());
    layers.clear();
    for (const BackgroundLayer* source : sources) {
        const Transform& place = source->GetTransform();
        BackgroundLayer& copy = Instantiate(*source, place.Position(), place.Rotation(), &GetTransform());
        copy.GetTransform().SetLocalScale(Vector3(1));
        // Asks for a pool, which also means that InitLayer creates no tile of its own.
        copy.InitLayer(1, true);
        layers.emplace_back(copy);
        source->GetObject().SetActive(false);
    }
}

void BackgroundBuildHelper::DestroyCopies() {
    for (const Ref<BackgroundLayer>& copy : std::exchange(layers, {})) DestroyImmediate(copy->GetObject());
    for (const Ref<BackgroundLayer>& source : layersTemplates) source->GetObject().SetActive(true);
}

void BackgroundBuildHelper::OnGUI() {
    if (!isRunning || !cachedCamera) return;

    Transform& camera = cachedCamera->GetTransform();
    // Capped before the move is measured, so the layers follow only the distance that the camera
    // really went. A screen 1080 high gives a limit of 10800.
    TransformExtension::SetGlobalPositionY(camera,
                                           std::min(camera.Position().y, 10.0f * static_cast<float>(Screen::Height)));
    const Vector3 move = camera.Position() - std::exchange(cameraPreviousPosition, camera.Position());
    if (move == Vector3(0)) return;
    for (const Ref<BackgroundLayer>& layer : layers) layer->UpdateLayer(move);
}
