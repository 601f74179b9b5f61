/*
 * Builds authenticated HTTP requests for the privacy server and reduces each outcome to an
 * optional value or a bool. The public functions choose a path and a message, the request builders
 * add credentials and a size limit, and ExchangeForText sends the result. The status and record
 * exchanges are layered on ExchangeForText, so the test for success lives in one place. No state
 * is kept between calls.
 */
#include "platform/privacy/QvPrivacyServer.h"

#include "engine/net/Http.h"
#include "frame/data/json/JsonConvert.h"
#include "platform/privacy/QvPrivacySettings.h"

namespace QvPrivacyServer {
namespace {

constexpr int SUCCESS_RESPONSE_CODE = 200;
// Set on the token request alone; the other requests keep the default timeout of HttpRequest.
constexpr float TokenTimeout = 2;
/// A user's state and a token: a few lines of JSON.
constexpr std::size_t LongestAnswer = 64 * 1024;

HttpRequest Request(const std::string& path) {
    return {.url = QvPrivacySettings::ServerUri() + path,
            .basicAuthentication = {{QvPrivacySettings::AppId(), QvPrivacySettings::SecretKey()}},
            .longestAnswer = LongestAnswer};
}

HttpRequest JsonRequest(const std::string& path) {
    HttpRequest request = Request(path);
    request.headers = {{"Content-Type", "application/json"}};
    return request;
}

HttpRequest Post(const std::string& path, const auto& message) {
    HttpRequest request = JsonRequest(path);
    request.method = "POST";
    request.body = JsonConvert::SerializeObject(message);
    return request;
}

// An empty body with status 200 still counts as an answer: the optional then holds an empty
// string. ExchangeForStatus relies on this when it tests has_value alone.
void ExchangeForText(HttpRequest request, Answer<std::string> onAnswer) {
    Http::Send(std::move(request), [onAnswer](const HttpCall& call) {
        const bool isSuccess =
            call.response.state == HttpState::Finished && call.response.status == SUCCESS_RESPONSE_CODE;
        onAnswer(isSuccess ? std::optional(call.response.body) : std::nullopt);
    });
}

void ExchangeForStatus(HttpRequest request, Callback<bool> onAnswer) {
    ExchangeForText(std::move(request),
                    [onAnswer](const std::optional<std::string>& body) { onAnswer(body.has_value()); });
}

template <class T>
void ExchangeForRecord(HttpRequest request, Answer<T> onAnswer) {
    ExchangeForText(std::move(request), [onAnswer](const std::optional<std::string>& body) {
        // A body that cannot be read as T gives nothing, just as a failed request does, so the
        // caller cannot tell the two apart.
        onAnswer(body ? JsonConvert::TryDeserializeObject<T>(*body) : std::nullopt);
    });
}

/// Only a record that holds the field that it is asked for is the server's. A portal's or a proxy's `{}` reads as a
/// record of empty fields, and an empty status would be taken for a deleted user, and the player's progress with it.
template <class T>
Answer<T> Holding(std::string T::*field, Answer<T> onAnswer) {
    // The pointer to member lets one check serve both record types, id for one and userStatus for
    // the other.
    return [field, onAnswer](const std::optional<T>& record) {
        onAnswer(record && !((*record).*field).empty() ? record : std::nullopt);
    };
}

}  // namespace

void Send(const AcceptMessage& message, Answer<AcceptResponseMessage> onAnswer) {
    ExchangeForRecord(Post("/user", message), Holding(&AcceptResponseMessage::id, std::move(onAnswer)));
}

void Send(const AddIDFAMessage& message, Callback<bool> onAnswer) {
    ExchangeForStatus(Post("/user/idfa", message), std::move(onAnswer));
}

void Send(const AddFirebaseIdMessage& message, Callback<bool> onAnswer) {
    ExchangeForStatus(Post("/user/firebase", message), std::move(onAnswer));
}

void GetUserState(const std::string& userId, Answer<CheckUserStateResponseMessage> onAnswer) {
    ExchangeForRecord(JsonRequest("/user/" + userId),
                      Holding(&CheckUserStateResponseMessage::userStatus, std::move(onAnswer)));
}

void GetToken(const std::string& userId, Answer<std::string> onAnswer) {
    // Built on the plain Request because the body is handed on as raw text, not read as JSON.
    HttpRequest request = Request("/user/token/" + userId);
    request.timeout = TokenTimeout;
    ExchangeForText(std::move(request), std::move(onAnswer));
}

}  // namespace QvPrivacyServer
