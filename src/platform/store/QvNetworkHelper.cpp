/*
 * Posts the JSON of a subscription purchase event and tells a callback whether it succeeded. The
 * public method turns the values into text and starts Send as a routine, which waits for the HTTP
 * call, logs the outcome and then calls back.
 */
#include "platform/store/QvNetworkHelper.h"

#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "frame/app/CustomDebug.h"
#include "platform/store/QvStoreSettings.h"

REGISTER(QvNetworkHelper)

namespace {

/// The service answers with a status and a few fields.
constexpr std::size_t LongestAnswer = 64 * 1024;

HttpRequest PurchaseMessage(const std::string& body) {
    return {.method = "POST",
            .url = QvNetworkHelper::ServerUriForPurchaseMessage(),
            .headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}},
            .body = body,
            .longestAnswer = LongestAnswer};
}

}  // namespace

std::string QvNetworkHelper::ServerUriForPurchaseMessage() {
    // The host from the store settings is the fallback for the user setting of that key.
    const std::string host =
        UserSettings::GetString("store.purchaseEventHost", QvStoreSettings::Instance().purchaseEventHost);
    return host.empty() ? host : fmt::format("https://{}/stable/ios-client-data", host);
}

void QvNetworkHelper::SendSubscriptionPurchaseEvent(const SubscriptionVerificationRequestValues& valuesObject,
                                                    Callback<bool> callback) {
    StartRoutine(Send(valuesObject.ToJson(), std::move(callback)));
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's objects could dangle after the first wait.
Routine QvNetworkHelper::Send(std::string body, Callback<bool> callback) {
    const std::shared_ptr<const HttpCall> call = Http::Send(PurchaseMessage(body));
    co_await Answer(call);

    const HttpResponse& response = call->response;
    const bool isSuccess = response.state == HttpState::Finished && response.status == 200;
    if (isSuccess) {
        CustomDebug::Log("=======Success!!!");
    } else {
        CustomDebug::Log("===Failed subscription validation event. Status Code: {} error: {}", response.status,
                         response.error);
        CustomDebug::Log("=======Failed!!!!");
    }
    // Comes last because the callback may destroy the object that carries this component, as the
    // one from QvStoreManager does.
    callback(isSuccess);
}
