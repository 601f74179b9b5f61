#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSettings.h"
#include "engine/scene/Routine.h"

/// A request on its way. Two calls are the same request exactly if their pointers are equal.
struct HttpCall {
    const HttpRequest request;
    HttpResponse response{};

    bool IsDone() const { return response.state != HttpState::Pending; }
};

/// The HTTP client. Transfers run on a thread of their own; everything here is for the main thread, where the answers
/// arrive at the start of a later frame. A routine waits for one like this:
///
///     const auto call = Http::Get(url);
///     co_await Answer(call);
class Http final {
public:
    static inline Event<const HttpCall&> OnSend;
    static inline Event<const HttpCall&> OnAnswer;

    /// `onAnswer` runs exactly once, however the request ends, and never inside this call. A file is read at once, so
    /// its call is already done when it is returned.
    static std::shared_ptr<const HttpCall> Send(HttpRequest request, Callback<const HttpCall&> onAnswer = {});
    static std::shared_ptr<const HttpCall> Get(std::string url, Callback<const HttpCall&> onAnswer = {});
    /// Ends a pending call as `Aborted`.
    static void Abort(const HttpCall& call);

    static HttpSettings& Settings();
    /// While offline, every request to a server fails without touching the network.
    static void SetOffline(bool isOffline);
    static bool IsOffline();

    /// Hands over the answers that have arrived, in the order of their requests. Called once a frame.
    static void DeliverAnswers();
    /// Blocks until every transfer has ended, so that on simulated time the next frame gets all answers.
    static void WaitForTransfers();
    /// Drops what is pending, unanswered, and stops the thread.
    static void Shutdown();
};

/// What a routine waits for to go on once the call is done.
inline Wait Answer(std::shared_ptr<const HttpCall> call) {
    return Until([call = std::move(call)] { return call->IsDone(); });
}
