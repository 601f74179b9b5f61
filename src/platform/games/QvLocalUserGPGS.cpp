#include "platform/games/QvLocalUserGPGS.h"

#include "frame/data/json/JsonConvert.h"
#include "platform/games/QvNativeRecords.h"

QvLocalUserGPGS& QvLocalUserGPGS::Instance() {
    static QvLocalUserGPGS instance;
    return instance;
}

void QvLocalUserGPGS::Authenticate(SocialCallback onDone) {
    const SocialCallback onLogin = [onDone](bool isSuccess) {
        if (isSuccess) Instance().CopyFields(Call<std::string>("QvLocalUserGPGSGetCurrentPlayerJSON"));
        onDone(isSuccess);
    };
    Call("QvLocalUserGPGSAuthenticate", {Proxy(onLogin)});
}

bool QvLocalUserGPGS::IsAuthenticated() const {
    return Call<bool>("QvLocalUserGPGSIsAuthenticated");
}

bool QvLocalUserGPGS::IsUnderage() const {
    return Call<bool>("QvLocalUserGPGSIsUnderage");
}

void QvLocalUserGPGS::CopyFields(const std::string& playerJson) {
    if (const auto player = JsonConvert::TryDeserializeObject<QvNativeUserProfile>(playerJson)) {
        id = player->id;
        userName = player->displayName;
    }
}
