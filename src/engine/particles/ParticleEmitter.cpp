/*
 * Reads emitters and their random ranges from data, refusing an emitter without sprites, and works
 * out how many particles are due by a given time.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldValues.h"

float Spread::Draw(Random& random) const {
    return random.Next(min, max);
}

void Spread::Read(const Node& node) {
    if (node.IsList() && node.items.size() != 2) node.Fail("expected a number or [min, max]");
    min = (node.IsList() ? node.items.front() : node).AsFloat();
    max = (node.IsList() ? node.items.back() : node).AsFloat();
}

// Counts from the start rather than per step, so the caller emits the difference. Looping with
// burst 5, rate 10, duration 2 and 2.5 seconds running gives 5 * 2 + 25 = 35.
int ParticleEmitter::BornBy(float time, float duration, bool loop) const {
    const float running = time - delay;
    if (running <= 0) return 0;
    if (loop) return burst * CeilToInt(running / duration) + CeilToInt(running * rate);
    return burst + CeilToInt(std::clamp(duration - delay, 0.0f, running) * rate);
}

void ParticleEmitter::SpriteName::Read(const Node& node) {
    sprite = Sprite::Find(node.AsText());
    if (!sprite) node.Fail("unknown sprite '{}'", node.text);
}

void ParticleEmitters::Read(const Node& node) {
    list.clear();
    for (const Node& item : node.AsMap()) {
        ReadValue(item, list.emplace_back());
        if (list.back().sprites.empty()) item.Fail("the emitter '{}' has no sprites", item.key);
    }
}
