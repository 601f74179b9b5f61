#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Layers.h"

/// The laws of the simulation, from settings/PhysicsSettings.yaml.
class PhysicsSettings final : public Object {
public:
    static const PhysicsSettings& Get();

    Vector2 Gravity() const { return gravity; }

    /// True when each of the two layers meets the other.
    bool DoLayersCollide(int a, int b) const { return Meets(a, b) && Meets(b, a); }

private:
    void OnLoaded() override;
    bool Meets(int layer, int other) const;

    Vector2 gravity{0, -9.81f};
    std::map<std::string, LayerMask> meetsOnly;  ///< By layer name. A layer that is not listed meets all.

    std::array<LayerMask, 32> masks;

    FIELDS(PhysicsSettings, Object, gravity, meetsOnly)
};
