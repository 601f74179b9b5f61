/*
 * Creates the layers of a stage's backdrop from templates, passes each scroll offset on to them
 * and destroys them again. InitBackground adds to the list without emptying it, so ClearBackground
 * belongs between two calls.
 */
#include "levels/backgrounds/Background.h"

#include "engine/render/Camera.h"
#include "flight/camera/CameraController.h"
#include "levels/backgrounds/BackgroundLayer.h"
#include "levels/backgrounds/tiles/BackgroundChunkParallax.h"

REGISTER(Background)

void Background::InitBackground(CameraController& cameraController, bool /*isChanged*/, Transform* parentTransform) {
    cameraController.GameCamera().SetClearColor(cameraBackgroundColor);

    Transform* parent = parentTransform ? parentTransform : &cameraController.BackgroundTransform();
    for (const Ref<BackgroundLayer>& layerTemplate : layersTemplates) {
        // An empty slot among the templates is passed over and makes no layer.
        if (!layerTemplate) continue;
        BackgroundLayer& layer = Instantiate(*layerTemplate, parent);
        layer.GetTransform().SetLocalPosition({0, 0, layersTemplatesOrderZ});
        layers.emplace_back(layer);
    }
}

void Background::UpdateBackground(Vector2 offset) {
    for (const Ref<BackgroundLayer>& layer : layers) {
        if (layer) layer->UpdateLayer(offset);
    }
}

void Background::ClearBackground() {
    // The list is emptied before anything is destroyed, so a second call finds nothing to do, and
    // an update in between has no layer to move.
    for (const Ref<BackgroundLayer>& layer : std::exchange(layers, {})) {
        if (layer) Destroy(layer->GetObject());
    }
}

void Background::ResetBackground() {
    if (parallaxSky) parallaxSky->ResetChunkParallax();
}
