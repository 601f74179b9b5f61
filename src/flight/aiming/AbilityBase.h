#pragma once

#include "engine/scene/Scene.h"

class Character;

/// Something that the player can do to a character in flight, unless death, the finish or a revive has locked it.
class AbilityBase : public Component {
public:
    /// Before the ability takes effect.
    static inline Event<> OnAbilityUsed;

    bool IsAbilityAvailable() const { return !isOnLevelSwitch && !isAbilityLocked; }
    /// Whether it has ever been used.
    bool IsAbilityActive() const { return isActive; }
    virtual void LockAbility(bool canLockAbility) { isAbilityLocked = canLockAbility; }

protected:
    void OnEnable() override;
    virtual void Activate() = 0;

    Ref<Character> character;
    std::vector<std::string> abilityAnimationsTriggerNames;  ///< One is drawn for each use.
    bool isActive = false;

private:
    bool isOnLevelSwitch = false;
    bool isAbilityLocked = false;

    COMPONENT(AbilityBase, Component, character, abilityAnimationsTriggerNames, isOnLevelSwitch)
};
