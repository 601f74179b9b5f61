/*
 * Lets RevivePenguin's event reach the virtual LockAbility, so overrides run too.
 */
#include "flight/aiming/AbilityBase.h"

#include "flight/characters/RevivePenguin.h"

REGISTER(AbilityBase)

void AbilityBase::OnEnable() {
    Listen(RevivePenguin::OnBlockedAbility, &AbilityBase::LockAbility);
}
