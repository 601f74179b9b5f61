/*
 * Numbers the vibration types in groups with gaps between them, and names them again for ENUM, so
 * a new type belongs in both lists.
 */
#pragma once

#include "engine/core/Describe.h"

/// The haptic patterns that the game can ask for.
enum class VibrationType {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    // Counts on from Peek: Pop is 11 and Failed is 14.
    Pop,
    Cancel,
    TryAgain,
    Failed,
    NotificationSuccess = 100,
    // Counts on from 100, which makes this 101 and Selection 106; a value put in between would
    // shift those after it.
    NotificationWarning,
    NotificationError,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    Selection,
};
ENUM(VibrationType, None, Standard, Alert, Peek, Pop, Cancel, TryAgain, Failed, NotificationSuccess,
     NotificationWarning, NotificationError, ImpactLight, ImpactMedium, ImpactHeavy, Selection)
