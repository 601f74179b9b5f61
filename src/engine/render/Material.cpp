/*
 * Copies a material through its reflected type, and looks up float settings by name with a
 * fallback for those never set.
 */
#include "engine/render/Material.h"

#include "engine/scene/Component.h"

REGISTER(Material)

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    Type::Of(*this).Copy(*this, *copy);
    return copy;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const auto found = floats.find(std::string(property));
    return found == floats.end() ? fallback : found->second;
}
