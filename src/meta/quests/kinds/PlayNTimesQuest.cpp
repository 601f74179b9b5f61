/*
 * Advances the quest each time the character is launched.
 */
#include "meta/quests/kinds/PlayNTimesQuest.h"

#include "flight/characters/CharacterBear.h"

REGISTER(PlayNTimesQuest)

void PlayNTimesQuest::OnEnable() {
    Listen(CharacterBear::OnCharacterLaunch, [this] { Advance(); });
}
