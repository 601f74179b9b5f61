#pragma once

#include "frame/data/Stored.h"

/// What is stored about the player's consent and their record on the privacy server.
struct QvPrivacyRecord final {
    // Each counter waits here until it is reported, under its key as the event's name.
    static inline const Stored<int> TermsOfUsePopupShowCount{"terms_of_use_popup_show"};
    static inline const Stored<int> TermsOfUsePopupAcceptClickCount{"terms_of_use_popup_accept"};
    static inline const Stored<int> TermsOfUsePopupDetailsClickCount{"terms_of_use_popup_details"};
    static inline const Stored<int> ConsentPopupShowCount{"consent_popup_show"};
    static inline const Stored<int> ConsentPopupAcceptClickCount{"consent_popup_accept"};
    static inline const Stored<int> ConsentPopupDenyClickCount{"consent_popup_deny"};

    static inline const Stored<bool> WasPrivacyPopupsShown{"was_privacy_popups_shown"};
    static inline const Stored<std::string> UserId{"user_id_gdpr"};
    static inline const Stored<bool> WasPersonalDataDeleted{"was_personal_data_deleted"};
    static inline const Stored<bool> IsUserConsentAvailable{"is_user_consent_available", true};
    static inline const Stored<bool> WasIdfaSavedOnServer{"was_idfa_saved_on_server"};
    static inline const Stored<bool> IsLastPositionInEurope{"is_last_position_in_europe", true};
    static inline const Stored<std::string> SavedIdfa{"saved_idfa"};
    static inline const Stored<std::string> SavedFirebaseId{"saved_firebase_id"};

    /// Empties the whole store, the counters included, but for the eight values above.
    static void DeleteEverythingElse();
};
