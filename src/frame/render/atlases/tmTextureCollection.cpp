/*
 * Looks up texture entries by GUID or exact name with a linear search through the collection's
 * list.
 */
#include "frame/render/atlases/tmTextureCollection.h"

#include "engine/scene/Component.h"

REGISTER(tmTextureCollectionBase)
REGISTER(tmTextureCollection)

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByID(std::string_view textureID) const {
    // The first match wins if an id occurs twice. The result points into the vector and must not
    // outlive a change to it.
    const auto found = std::ranges::find(textureDefenitions, textureID, &tmTextureDefenition::textureGuid);
    return found == textureDefenitions.end() ? nullptr : &*found;
}

const tmTextureDefenition* tmTextureCollectionBase::GetTextureDefenitionByName(std::string_view textureName) const {
    const auto found = std::ranges::find(textureDefenitions, textureName, &tmTextureDefenition::textureName);
    return found == textureDefenitions.end() ? nullptr : &*found;
}
