/*
 * Reads and replaces the texture through one shared look-up, so that getter and setter agree on
 * the slot.
 */
#include "frame/util/MaterialExtension.h"

namespace MaterialExtension {
namespace {

constexpr const char* LIGHTMAP_KEY = "_Lightmap";
constexpr const char* AO_KEY = "_AO";

// The presence of a slot decides, not its content: a "_Lightmap" slot that holds null still hides
// "_AO". A const material yields a pointer to const.
auto* FindSlot(auto& material) {
    auto slot = material.textures.find(LIGHTMAP_KEY);
    if (slot == material.textures.end()) slot = material.textures.find(AO_KEY);
    return slot == material.textures.end() ? nullptr : &slot->second;
}

}  // namespace

std::shared_ptr<Texture> GetLightmapTexture(const Material& material) {
    const auto* slot = FindSlot(material);
    return slot ? *slot : nullptr;
}

void SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture) {
    if (auto* slot = FindSlot(material)) *slot = std::move(texture);
}

bool IsAOMaterial(const Material& material) {
    return material.textures.contains(AO_KEY);
}

}  // namespace MaterialExtension
