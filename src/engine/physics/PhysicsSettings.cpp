/*
 * Loads the physics settings once, on the first call of Get, and falls back to the defaults if
 * there are none.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/scene/Component.h"

REGISTER(PhysicsSettings)

const PhysicsSettings& PhysicsSettings::Get() {
    static const auto loaded = Resources::Load<PhysicsSettings>("settings/PhysicsSettings");
    static const PhysicsSettings defaults;
    return loaded ? *loaded : defaults;
}

void PhysicsSettings::OnLoaded() {
    // `at` throws if the name resolves to an index outside the 32 masks, a negative one included.
    for (const auto& [name, mask] : meetsOnly) masks.at(static_cast<std::size_t>(LayerNamed(name))) = mask;
}

// A layer outside the table meets nothing.
bool PhysicsSettings::Meets(int layer, int other) const {
    return layer >= 0 && layer < std::ssize(masks) && masks[static_cast<std::size_t>(layer)].Contains(other);
}
