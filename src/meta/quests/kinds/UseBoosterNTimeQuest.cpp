/*
 * Advances the quest each time a consumable object is reported as used.
 */
#include "meta/quests/kinds/UseBoosterNTimeQuest.h"

#include "flight/consumables/ConsumableObject.h"

REGISTER(UseBoosterNTimeQuest)

void UseBoosterNTimeQuest::OnEnable() {
    Listen(ConsumableObject::OnUsedConsumableObject, [this] { Advance(); });
}
