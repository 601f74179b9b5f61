/*
 * Runs an effect as a clock with one flock of particles per emitter. Rewind sizes the flocks to
 * match the emitters and sets the clock; Animate then feeds Step, which emits what is due, moves
 * the particles and drops those that have outlived their time. Positions are kept in pixels with
 * the object's rotation already applied at birth, so Draw and WorldBounds need only the scaling
 * and shifting of PixelsToWorld. The flags isEmitting and isPaused, together with the particles
 * left, decide whether the effect plays, is paused or has stopped.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

REGISTER(ParticleSystem)

namespace {

// `items` must not be empty: Emit checks the colors first, and ParticleEmitters::Read refuses an
// emitter without sprites.
template <class T>
const T& Pick(const std::vector<T>& items, Random& random) {
    return items[random.Next(0, static_cast<int>(items.size()))];
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        const bool resumes = std::exchange(system->isPaused, false);
        if (!resumes && !system->isEmitting) system->Rewind();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    // Lifts a pause as well, so that particles frozen by it go on and can die.
    for (ParticleSystem* system : Family(withChildren)) system->isEmitting = system->isPaused = false;
}

void ParticleSystem::Pause(bool withChildren) {
    // A system with nothing left is not marked as paused, so the next Play starts it over instead
    // of resuming it.
    for (ParticleSystem* system : Family(withChildren)) system->isPaused = system->IsAlive(false);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // `born` stays as it is, or the next step would emit everything since the start again.
        for (Flock& flock : system->flocks) flock.particles.clear();
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    // Rounds up and then divides `seconds` evenly, so the steps add up to it and none is longer
    // than the fixed step. Zero seconds give no fixed steps at all.
    const int steps = fixedTimeStep ? CeilToInt(seconds / Time::FixedStep) : 1;
    for (ParticleSystem* system : Family(withChildren)) {
        if (restart) {
            system->Clear(false);
            system->Rewind();
        }
        for (int step = 0; step < steps; ++step) system->Step(seconds / static_cast<float>(steps));
        system->Pause(false);
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isEmitting || ParticleCount() > 0) return true;
    // Asks each system only about itself, since the search already covers the tree.
    return withChildren && std::ranges::any_of(GetObject().GetComponentsInChildren<ParticleSystem>(),
                                               [](const ParticleSystem* system) { return system->IsAlive(false); });
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Flock& flock : flocks) count += flock.particles.size();
    return static_cast<int>(count);
}

Bounds ParticleSystem::WorldBounds() const {
    const Matrix toWorld = PixelsToWorld();
    // Starts as a point at the object, which is the result when there are no particles. Each one
    // then adds its full size on every side, not half, which leaves room for turning.
    Bounds bounds{GetTransform().Position(), {}};
    for (const Flock& flock : flocks) {
        for (const Particle& particle : flock.particles) {
            bounds.Encapsulate(toWorld * Vector4(particle.position - particle.size, 0, 1));
            bounds.Encapsulate(toWorld * Vector4(particle.position + particle.size, 0, 1));
        }
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    const Matrix toWorld = PixelsToWorld();
    for (std::size_t i = 0; i < flocks.size(); ++i) {
        const ParticleEmitter& emitter = emitters.list[i];
        for (const Particle& particle : flocks[i].particles) {
            const float progress = particle.age / particle.life;
            // Size is the width in pixels before trimming, and height follows in proportion: size
            // 32 on a sprite 64 wide, with the curve at 1, gives 0.5.
            const float zoom =
                particle.size * emitter.sizeOverLife.Evaluate(progress) / particle.sprite->untrimmed.width;
            const float heading = emitter.aligned ? std::atan2(particle.velocity.y, particle.velocity.x) * RadToDeg : 0;
            const Vector2 right = Rotated({zoom, 0}, heading + particle.turn + particle.spin * particle.age);
            // Flip is in turns per second and narrows only the sprite's own x axis. At 0.5, the
            // cosine after one second is -1, a mirror image.
            const Matrix placement(Vector4(right * std::cos(particle.flip * particle.age * 2 * Pi), 0, 0),
                                   Vector4(-right.y, right.x, 0, 0), Vector4(0, 0, 1, 0),
                                   Vector4(particle.position, 0, 1));
            const float alpha = particle.color.a * Clamp01(emitter.alphaOverLife.Evaluate(progress));
            list.AddSprite(*particle.sprite, toWorld * placement, particle.color.WithAlpha(alpha));
        }
    }
}

void ParticleSystem::OnLoaded() {
    Renderer::OnLoaded();
    // Both are divisors, in BornBy and Emit. Written as a negation, the test also refuses NaN.
    if (!(duration > 0 && scale > 0)) throw std::runtime_error("duration and scale must be above zero");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::Animate() {
    if (IsPlaying()) Step((ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) * playbackSpeed);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetObject().GetComponentsInChildren<ParticleSystem>(Search::All) : std::vector{this};
}

// Particles still alive from the last run stay and live out their time; only the counts, the aim
// and the clock start over.
void ParticleSystem::Rewind() {
    flocks.resize(emitters.list.size());
    for (Flock& flock : flocks) {
        flock.born = 0;
        flock.aim = random.Next(0.0f, 1.0f);
    }
    // Below zero until the start delay is over; an emitter's own delay counts from zero.
    time = -startDelay;
    isEmitting = true;
}

void ParticleSystem::Step(float seconds) {
    time += seconds;
    for (std::size_t i = 0; i < flocks.size(); ++i) {
        const ParticleEmitter& emitter = emitters.list[i];
        Flock& flock = flocks[i];
        // `born` counts births since the rewind, not living particles, so deaths never cause
        // replacements.
        const int due = isEmitting ? emitter.BornBy(time, duration, loop) : 0;
        for (; flock.born < due; ++flock.born) {
            // Steps of the golden ratio fan even a handful out evenly, where chance would clump them.
            flock.aim = Repeat(flock.aim + std::numbers::phi_v<float>, 1);
            flock.particles.push_back(Emit(emitter, flock.aim));
        }

        // Exponential, so that drag does not depend on the step length: two half steps slow a
        // particle as much as one whole step.
        const float slowing = std::exp(-emitter.drag * seconds);
        for (Particle& particle : flock.particles) {
            particle.velocity = particle.velocity * slowing - Vector2(0, emitter.gravity * seconds);
            particle.position += particle.velocity * seconds;
            particle.age += seconds;
        }
        // Keeps the others in order, oldest first. As time runs forward, it also keeps age below
        // life for Draw, which divides by life.
        std::erase_if(flock.particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    // Comes after the births, so a step that crosses the end still emits the rest. With rate 10
    // and duration 1, a step to 1.5 brings the count to 10, not 15.
    if (!loop && time >= duration) isEmitting = false;
}

// The direction comes from `aim`, which Step spreads evenly; the other ranges are drawn at random.
// The order of the draws decides which random number goes where, so moving one changes the effect
// for a given seed.
ParticleSystem::Particle ParticleSystem::Emit(const ParticleEmitter& emitter, float aim) {
    const auto draw = [this](Spread spread) { return spread.Draw(random); };
    const Vector2 outwards = Rotated({1, 0}, Lerp(emitter.direction.min, emitter.direction.max, aim));
    const Vector2 inBox = emitter.box * Vector2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vector2 offset = emitter.at + (inBox + outwards * draw(emitter.radius)) * shapeMultiplier;
    // Divided by scale because PixelsToWorld multiplies by it again: a position of 2 at scale 0.01
    // becomes 200 pixels.
    const Vector2 origin = leavesParticlesBehind ? Vector2(GetTransform().Position()) / scale : Vector2();
    // Applied once, at birth, so turning the object later does not swing the particles already
    // out.
    const Quaternion rotation = GetTransform().Rotation();
    return {.sprite = Pick(emitter.sprites, random).sprite,
            .color = emitter.colors.empty() ? Color::White() : Pick(emitter.colors, random),
            .position = origin + Vector2(rotation * Vector3(offset, 0)),
            .velocity = rotation * Vector3(outwards * draw(emitter.speed) * startSpeedMultiplier, 0),
            .size = draw(emitter.size) * startSizeMultiplier,
            .turn = draw(emitter.turn),
            .spin = draw(emitter.spin),
            .flip = draw(emitter.flip),
            .life = draw(emitter.life)};
}

Matrix ParticleSystem::PixelsToWorld() const {
    const Transform* parent = GetTransform().Parent();
    const bool inherits = scalesWithParent && parent && !leavesParticlesBehind;
    const Vector2 zoom = scale * (inherits ? Vector2(parent->WorldScale()) : Vector2(1));
    // Particles left behind already hold their x and y in the world, so only the depth still comes
    // from the object.
    const Vector3 origin = GetTransform().Position() * (leavesParticlesBehind ? Vector3(0, 0, 1) : Vector3(1));
    return {Vector4(zoom.x, 0, 0, 0), Vector4(0, zoom.y, 0, 0), Vector4(0, 0, 1, 0), Vector4(origin, 1)};
}
