#pragma once

#include "engine/core/Callback.h"
#include "frame/data/Stored.h"

/// Which consent popups a new player sees.
enum class GDPRTestGroup {
    None,
    Usual,         ///< Terms, then consent.
    WithAgePopup,  ///< Terms, then age, then consent if adult.
    OnlyAgePopup,
};
ENUM(GDPRTestGroup, None, Usual, WithAgePopup, OnlyAgePopup)

/// What stands between launch and the game: starts the analytics bridges and, on the first launch, leads the player
/// through the popups of a test group that is drawn once and for all.
class ConsentGate final : public Object {
public:
    static inline const Stored<GDPRTestGroup> CurrentGDPRGroup{"current_gdpr_group", StoredRule::Choice()};
    static inline const Stored<bool> IsGDPRPassed{"is_gdpr_passed", StoredRule::Flag()};

    /// `draw` is between 0 and 1.
    static GDPRTestGroup GroupFor(float draw);

    /// Calls back once: for a returning player, before it returns.
    void Run(Callback<> callback);

private:
    void OnPrivacyInitialized();
    void Pass();

    void QvPrivacyManager_OnFirstPopupResult(bool isAccepted);
    void AgePopup_OnAgeSelected(bool isAgeForTarget);

    Callback<> onPassed;
};
