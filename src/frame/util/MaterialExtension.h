#pragma once

#include "engine/render/Material.h"

/// A material's baked lighting, which sits in its "_Lightmap" slot or else in its "_AO" slot.
namespace MaterialExtension {

std::shared_ptr<Texture> GetLightmapTexture(const Material& material);
/// Does nothing to a material that has neither slot.
void SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture);
bool IsAOMaterial(const Material& material);

}  // namespace MaterialExtension
