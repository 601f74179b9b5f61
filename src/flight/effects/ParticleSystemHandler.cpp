/*
 * Drives a list of particle systems as if it were one. Commands go to each system that still
 * exists, in list order. The paused, playing and stopped states are read from the first entry
 * alone, while IsAlive asks them all.
 */
#include "flight/effects/ParticleSystemHandler.h"

#include "engine/particles/ParticleSystem.h"

REGISTER(ParticleSystemHandler)

void ParticleSystemHandler::Play(bool withChildren) {
    ForEachSystem([&](ParticleSystem& system) { system.Play(withChildren); });
}

void ParticleSystemHandler::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.Stop(); });
}

void ParticleSystemHandler::Pause() {
    ForEachSystem([](ParticleSystem& system) { system.Pause(); });
}

void ParticleSystemHandler::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.Clear(); });
}

void ParticleSystemHandler::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    ForEachSystem([&](ParticleSystem& system) { system.Simulate(t, withChildren, restart, fixedTimeStep); });
}

void ParticleSystemHandler::SetPlayDelay(float delay) {
    ForEachSystem([&](ParticleSystem& system) { system.SetStartDelay(delay); });
}

bool ParticleSystemHandler::IsPaused() const {
    // Without a first system the handler reports itself paused and stopped, but not playing.
    return !FirstSystem() || FirstSystem()->IsPaused();
}

bool ParticleSystemHandler::IsPlaying() const {
    return FirstSystem() && FirstSystem()->IsPlaying();
}

bool ParticleSystemHandler::IsStopped() const {
    return !FirstSystem() || FirstSystem()->IsStopped();
}

bool ParticleSystemHandler::IsAlive() const {
    // One living system is enough, so the effect counts as alive even after the first has
    // finished.
    return std::ranges::any_of(particleSystems, [](const auto& system) { return system && system->IsAlive(); });
}

void ParticleSystemHandler::Awake() {
    if (isPlayOnAwake) Play();
}

void ParticleSystemHandler::ForEachSystem(const std::function<void(ParticleSystem&)>& apply) {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        // Entries may be null, and are passed over.
        if (system) apply(*system);
    }
}

const ParticleSystem* ParticleSystemHandler::FirstSystem() const {
    // Null for an empty list, and also when the first reference is null; later entries are not
    // tried.
    return particleSystems.empty() ? nullptr : particleSystems.front().Get();
}
