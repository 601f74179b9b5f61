#pragma once

#include "frame/data/Stored.h"

/// What is stored about the player's consent and their record on the privacy server.
struct QvPrivacyRecord final {
    /// The popups come up once a start at most, and their counters are reported at the next: what a counter holds
    /// beyond this was never counted by the game, and is not sent.
    static constexpr int UnsentEventsKept = 20;

    // Each counter waits here until it is reported, under its key as the event's name, one event for each count.
    static StoredRule UnsentEvents() { return StoredRule::Amount(0, UnsentEventsKept); }
    static inline const Stored<int> TermsOfUsePopupShowCount{"terms_of_use_popup_show", UnsentEvents()};
    static inline const Stored<int> TermsOfUsePopupAcceptClickCount{"terms_of_use_popup_accept", UnsentEvents()};
    static inline const Stored<int> TermsOfUsePopupDetailsClickCount{"terms_of_use_popup_details", UnsentEvents()};
    static inline const Stored<int> ConsentPopupShowCount{"consent_popup_show", UnsentEvents()};
    static inline const Stored<int> ConsentPopupAcceptClickCount{"consent_popup_accept", UnsentEvents()};
    static inline const Stored<int> ConsentPopupDenyClickCount{"consent_popup_deny", UnsentEvents()};

    static inline const Stored<bool> WasPrivacyPopupsShown{"was_privacy_popups_shown", StoredRule::Flag()};
    static inline const Stored<std::string> UserId{"user_id_gdpr", StoredRule::Text()};
    static inline const Stored<bool> WasPersonalDataDeleted{"was_personal_data_deleted", StoredRule::Flag()};
    static inline const Stored<bool> IsUserConsentAvailable{"is_user_consent_available", StoredRule::Flag(), true};
    static inline const Stored<bool> WasIdfaSavedOnServer{"was_idfa_saved_on_server", StoredRule::Flag()};
    static inline const Stored<bool> IsLastPositionInEurope{"is_last_position_in_europe", StoredRule::Flag(), true};
    static inline const Stored<std::string> SavedIdfa{"saved_idfa", StoredRule::Text()};
    static inline const Stored<std::string> SavedFirebaseId{"saved_firebase_id", StoredRule::Text()};

    /// Empties the whole store, the counters included, but for the eight values above.
    static void DeleteEverythingElse();
};
