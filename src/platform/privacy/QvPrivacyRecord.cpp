/*
 * Clears the whole preference store but carries the privacy values across it: copies them into a
 * tuple, deletes everything, then writes the copies back.
 */
#include "platform/privacy/QvPrivacyRecord.h"

#include <tuple>

void QvPrivacyRecord::DeleteEverythingElse() {
    const auto keep = [](const auto&... stored) {
        const std::tuple values(stored.Get()...);
        CustomPlayerPrefs::DeleteAll();
        std::tie(stored...) = values;
    };
    keep(UserId, SavedIdfa, SavedFirebaseId, WasPersonalDataDeleted, WasPrivacyPopupsShown, IsUserConsentAvailable,
         WasIdfaSavedOnServer, IsLastPositionInEurope);
}
