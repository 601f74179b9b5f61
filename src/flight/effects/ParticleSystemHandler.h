#pragma once

#include "engine/scene/Scene.h"

class ParticleSystem;

/// The root of every effect template: plays, stops and queries the effect's particle systems together.
class ParticleSystemHandler final : public Component {
public:
    Event<ParticleSystemHandler&> OnReturnToPool;

    void Play(bool withChildren = true);
    void Stop();
    void Pause();
    void Clear();
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    void SetPlayDelay(float delay);

    // The state of the first system; without one the effect counts as paused and stopped.
    bool IsPaused() const;
    bool IsPlaying() const;
    bool IsStopped() const;
    /// Whether any system is emitting or holds particles.
    bool IsAlive() const;

    const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems; }
    bool IsPlayOnAwake() const { return isPlayOnAwake; }
    void SetPlayOnAwake(bool value) { isPlayOnAwake = value; }
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }

private:
    void Awake() override;

    void ForEachSystem(const std::function<void(ParticleSystem&)>& apply);
    const ParticleSystem* FirstSystem() const;

    std::vector<Ref<ParticleSystem>> particleSystems;
    bool isPlayOnAwake = false;
    bool isLooping = false;

    COMPONENT(ParticleSystemHandler, Component, particleSystems, isPlayOnAwake, isLooping)
};
