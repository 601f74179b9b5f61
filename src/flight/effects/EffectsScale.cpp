/*
 * Multiplies the sizes, speeds and widths of particles and trails by one factor when the component
 * starts. The values are changed in place, so a second pass over the same object would scale them
 * twice.
 */
#include "flight/effects/EffectsScale.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "frame/app/GameManager.h"
#include "gui/core/GUIManager.h"

REGISTER(EffectsScale)

void EffectsScale::Start() {
    // With a multiplier of 3 and a GUI scale of 2, GUI effects grow by 1.5 and others by 3.
    const float factor = GameManager::RetinaMultiplier() / (isGUIEffect ? GUIManager::GuiScale() : 1);

    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(Search::All)) {
        system->SetStartSpeedMultiplier(system->StartSpeedMultiplier() * factor);
        system->SetStartSizeMultiplier(system->StartSizeMultiplier() * factor);
        system->SetShapeMultiplier(system->ShapeMultiplier() * factor);
        Transform& transform = system->GetTransform();
        if (isChildPositionScale) transform.SetLocalPosition(transform.LocalPosition() * factor);
        // A system already playing is restarted to begin again with the scaled values.
        if (system->IsPlaying()) {
            system->Stop();
            system->Play();
        }
    }
    for (TrailRenderer* trail : GetObject().GetComponentsInChildren<TrailRenderer>(Search::All)) {
        trail->SetStartWidth(trail->StartWidth() * factor);
        trail->SetEndWidth(trail->EndWidth() * factor);
    }
}
