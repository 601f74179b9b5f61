/*
 * Advances the quest each time an ability reports that it was used.
 */
#include "meta/quests/kinds/UseAbilityNTimesQuest.h"

#include "flight/aiming/AbilityBase.h"

REGISTER(UseAbilityNTimesQuest)

void UseAbilityNTimesQuest::OnEnable() {
    Listen(AbilityBase::OnAbilityUsed, [this] { Advance(); });
}
