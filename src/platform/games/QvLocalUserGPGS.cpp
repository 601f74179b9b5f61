/*
 * Logs the player in through the Java side and keeps the id and display name. On success the
 * profile is fetched as JSON and copied before the caller is told. Login and age status are not
 * stored here but asked of Java each time.
 */
#include "platform/games/QvLocalUserGPGS.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/games/QvNativeRecords.h"

namespace {

constexpr std::string_view METHOD_AUTHENTICATE = "QvLocalUserGPGSAuthenticate";
constexpr std::string_view METHOD_IS_AUTHENTICATED = "QvLocalUserGPGSIsAuthenticated";
constexpr std::string_view METHOD_IS_UNDERAGE = "QvLocalUserGPGSIsUnderage";
constexpr std::string_view METHOD_GET_CURRENT_PLAYER_JSON = "QvLocalUserGPGSGetCurrentPlayerJSON";

}  // namespace

QvLocalUserGPGS& QvLocalUserGPGS::Instance() {
    static QvLocalUserGPGS instance;
    return instance;
}

void QvLocalUserGPGS::Authenticate(SocialCallback onDone) {
    const SocialCallback onLogin = [onDone](bool isSuccess) {
        // Comes before onDone, so that the caller can read Id and UserName at once.
        if (isSuccess) Instance().CopyFields(Call<std::string>(METHOD_GET_CURRENT_PLAYER_JSON));
        onDone(isSuccess);
    };
    Call(METHOD_AUTHENTICATE, {Proxy(onLogin)});
}

bool QvLocalUserGPGS::IsAuthenticated() const {
    return Call<bool>(METHOD_IS_AUTHENTICATED);
}

bool QvLocalUserGPGS::IsUnderage() const {
    return Call<bool>(METHOD_IS_UNDERAGE);
}

void QvLocalUserGPGS::CopyFields(const std::string& playerJson) {
    // Text that does not parse leaves the earlier profile in place.
    if (const auto player = JsonConvert::TryDeserializeObject<QvNativeUserProfile>(playerJson)) {
        id = player->id;
        userName = player->displayName;
    }
}
