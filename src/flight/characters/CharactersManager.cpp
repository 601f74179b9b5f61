/*
 * Searches two lists, templates by character type and skins by skin type, and builds a dressed
 * character from the results of both.
 */
#include "flight/characters/CharactersManager.h"

#include "engine/animation/SkeletonData.h"
#include "frame/app/CustomDebug.h"

REGISTER(CharactersManager)

Character* CharactersManager::CreateCharacter(CharacterType type, Transform* parent) const {
    const auto found = std::ranges::find(charactersTemplates, type, &Character::GetCharacterType);
    if (found == charactersTemplates.end()) {
        CustomDebug::LogError("Choosen character type doesn't exist!!!");
        return nullptr;
    }
    // The template itself stays untouched: position and scale are reset on the copy.
    Character& character = Instantiate(**found, parent);
    character.GetTransform().SetLocalPosition(Vector3(0));
    character.GetTransform().SetLocalScale(Vector3(1));
    return &character;
}

Character* CharactersManager::CreateCharacter(CharacterType type, Transform* parent, SkinType skinType) const {
    Character* character = CreateCharacter(type, parent);
    const SkinInfo* skin = GetSkinInfo(skinType);
    // An unknown skin is no failure: the character is still returned, in the look of its template.
    if (character && skin) character->SetSkin(*skin);
    return character;
}

const SkinInfo* CharactersManager::GetSkinInfo(SkinType type) const {
    const auto found = std::ranges::find(skinsInfos, type, &SkinInfo::skinType);
    // Points into skinsInfos itself, so it holds good only while that vector is left unchanged.
    return found == skinsInfos.end() ? nullptr : &*found;
}
