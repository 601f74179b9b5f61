#pragma once

#include "flight/characters/Character.h"
#include "frame/app/SingletonBehaviour.h"

/// Makes characters from their templates, and knows the penguin's skins.
class CharactersManager final : public SingletonBehaviour<CharactersManager> {
public:
    /// A copy at the parent's origin, not yet initialised. Null for a type without a template.
    Character* CreateCharacter(CharacterType type, Transform* parent) const;
    /// The same, dressed in that skin if there is one.
    Character* CreateCharacter(CharacterType type, Transform* parent, SkinType skinType) const;

    const SkinInfo* GetSkinInfo(SkinType type) const;
    /// In the order of display.
    const std::vector<SkinInfo>& SkinInfos() const { return skinsInfos; }

private:
    std::vector<Ref<Character>> charactersTemplates;
    std::vector<SkinInfo> skinsInfos;

    COMPONENT(CharactersManager, Component, charactersTemplates, skinsInfos)
};
