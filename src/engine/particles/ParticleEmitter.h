#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

class Random;
struct Sprite;

/// A number drawn anew for each particle. In data: a number, or `[min, max]`.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(Random& random) const;
    void Read(const Node& node);
};

/// The recipe for one kind of particle of an effect: when and where they are born, how they move and how they look.
/// Lengths are pixels, angles degrees (90 is up), times seconds. docs/content/effects.md explains the fields.
struct ParticleEmitter {
    struct SpriteName {
        void Read(const Node& node);

        const Sprite* sprite = nullptr;
    };

    /// How many have been born by `time` in a system that lasts `duration` and then starts over if it loops.
    /// None at time 0, so that an effect can still be placed after it has been started.
    int BornBy(float time, float duration, bool loop) const;

    std::vector<SpriteName> sprites;
    std::vector<Color> colors;

    float delay = 0;
    int burst = 0;
    float rate = 0;
    Spread life{1, 1};

    Vector2 at{};
    Vector2 box{};
    Spread radius;
    Spread direction{0, 360};
    Spread speed;
    float gravity = 0;
    float drag = 0;

    Spread size{32, 32};
    Spread turn;
    Spread spin;
    Spread flip;
    bool aligned = false;
    Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Curve alphaOverLife = Curve::Linear(0.6f, 1, 1, 0);

    RECORD(ParticleEmitter, sprites, colors, delay, burst, rate, life, at, box, radius, direction, speed, gravity, drag,
           size, turn, spin, flip, aligned, sizeOverLife, alphaOverLife)
};

/// Emitters in the order of drawing. In data they have names, so that a template can change one that it inherits.
struct ParticleEmitters {
    void Read(const Node& node);

    std::vector<ParticleEmitter> list;
};
