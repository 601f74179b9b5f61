#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

/// A particle effect: any number of emitters on one clock, drawn in the order in which they are listed.
///
/// It follows its object's position and rotation but not its scale, which pools and squashed parents leave at
/// anything. Disabling it stops and clears it. `withChildren` also reaches the systems below its object.
class ParticleSystem final : public Renderer {
public:
    /// Goes on after a pause; otherwise starts over, unless it is still emitting.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live out their time.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    /// Winds forward, from the start if asked, and leaves it paused. Without `fixedTimeStep` it takes one long step.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    bool IsPlaying() const { return !isPaused && IsAlive(false); }
    bool IsPaused() const { return isPaused; }
    bool IsStopped() const { return !isPaused && !IsAlive(false); }
    /// Emitting, or holding particles.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const;

    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    /// Acts from the next start.
    void SetStartDelay(float seconds) { startDelay = seconds; }
    void SetPlaybackSpeed(float value) { playbackSpeed = value; }

    // Factors on what the emitters give to new particles. The shape is where they are born: radius and box.
    float StartSizeMultiplier() const { return startSizeMultiplier; }
    void SetStartSizeMultiplier(float value) { startSizeMultiplier = value; }
    float StartSpeedMultiplier() const { return startSpeedMultiplier; }
    void SetStartSpeedMultiplier(float value) { startSpeedMultiplier = value; }
    float ShapeMultiplier() const { return shapeMultiplier; }
    void SetShapeMultiplier(float value) { shapeMultiplier = value; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// Place and velocity are in pixels along the world's axes, from the object or, if left behind, the world's origin.
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vector2 position;
        Vector2 velocity;
        float size;
        float turn;
        float spin;
        float flip;
        float life;
        float age = 0;
    };

    /// The particles of one emitter, oldest first.
    struct Flock {
        std::vector<Particle> particles;
        int born = 0;
        float aim = 0;  ///< Where in the emitter's range of directions the last one went, from 0 to 1.
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Rewind();
    void Step(float seconds);
    Particle Emit(const ParticleEmitter& emitter, float aim);
    /// From the particles' pixels to the world.
    Matrix PixelsToWorld() const;

    ParticleEmitters emitters;
    float duration = 1;  ///< How long the emitters run; when looping, the time between bursts.
    bool loop = false;
    bool playsOnEnable = false;
    bool leavesParticlesBehind = false;  ///< They stay in the world when the object moves on.
    float scale = 0.01f;                 ///< Units for each pixel.
    bool scalesWithParent = false;       ///< For the GUI, so that an effect grows and shrinks with its popup.
    bool ignoreTimeScale = false;
    float startDelay = 0;
    float playbackSpeed = 1;
    float startSizeMultiplier = 1;
    float startSpeedMultiplier = 1;
    float shapeMultiplier = 1;

    std::vector<Flock> flocks;  ///< One for each emitter.
    float time = 0;
    bool isEmitting = false;
    bool isPaused = false;
    Random random{static_cast<std::uint64_t>(InstanceId())};  ///< Its own, so that sparkles never change a game.

    COMPONENT(ParticleSystem, Renderer, emitters, duration, loop, playsOnEnable, leavesParticlesBehind, scale,
              scalesWithParent, ignoreTimeScale, startDelay, playbackSpeed, startSizeMultiplier, startSpeedMultiplier,
              shapeMultiplier)
};
