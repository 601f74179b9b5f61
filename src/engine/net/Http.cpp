/*
 * Keeps the list of calls under way and runs their callbacks from `DeliverAnswers`. `Send` reads a
 * file on the spot or starts a transfer on the worker, whose answer comes back through a future. A
 * refused request gets a future that is ready at once, so it is delivered like an answer. The
 * shared `client` has no lock and belongs to one thread.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpWorker.h"
#include "engine/scene/Resources.h"

namespace {

struct PendingCall {
    std::shared_ptr<HttpCall> call;
    Callback<const HttpCall&> onAnswer;
    HttpWorker::Ticket ticket{};  ///< Has no response to wait for once the call is done.
};

struct Client {
    HttpSettings settings;
    bool isOffline = false;
    std::vector<PendingCall> pending;
    std::unique_ptr<HttpWorker> worker;  ///< Started by the first request that needs it, which is usually none.
} client;

HttpResponse Failure(std::string error) {
    return {.state = HttpState::Failed, .error = std::move(error)};
}

std::optional<std::string_view> FilePath(std::string_view url) {
    for (const std::string_view scheme : {"file://", "jar:file://"}) {
        if (url.starts_with(scheme)) return url.substr(scheme.size());
    }
    return std::nullopt;
}

HttpResponse ReadLocalFile(std::string_view path) {
    std::string why;
    std::optional<std::string> contents = Resources::ReadFile(path, &why);
    if (!contents) return Failure(fmt::format("Cannot read {}: {}", path, why));
    return {.state = HttpState::Finished, .status = 200, .body = std::move(*contents)};
}

/// Why the request may not go out, if it may not.
const char* Objection(const HttpRequest& request) {
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) return "No server address is set";
    if (client.isOffline) return "The device is offline";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and turn the rest into further lines of the
        // request.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header contains a line break";
    }
    return nullptr;
}

HttpWorker::Ticket Refusal(std::string why) {
    std::promise<HttpResponse> refusal;
    refusal.set_value(Failure(std::move(why)));
    return {.response = refusal.get_future()};
}

HttpWorker::Ticket Start(const HttpRequest& request) {
    // Asked before the worker is made, so a refused request starts no thread.
    if (const char* objection = Objection(request)) return Refusal(objection);
    if (!client.worker) {
        // Without a thread the request fails, as it would without a network, and the next one tries again.
        auto worker = std::make_unique<HttpWorker>();
        if (!worker->IsRunning()) return Refusal("The system will not give the network a thread");
        client.worker = std::move(worker);
    }
    return client.worker->Start(request, client.settings);
}

}  // namespace

std::shared_ptr<const HttpCall> Http::Send(HttpRequest request, Callback<const HttpCall&> onAnswer) {
    const auto call = std::make_shared<HttpCall>(HttpCall{std::move(request)});
    // The reference holds only until the list grows. It is not used after `OnSend`, whose
    // listeners may send requests of their own.
    PendingCall& pending = client.pending.emplace_back(PendingCall{call, std::move(onAnswer)});
    if (const auto path = FilePath(call->request.url)) {
        call->response = ReadLocalFile(*path);
    } else {
        pending.ticket = Start(call->request);
    }
    OnSend(*call);
    return call;
}

std::shared_ptr<const HttpCall> Http::Get(std::string url, Callback<const HttpCall&> onAnswer) {
    return Send({.url = std::move(url)}, std::move(onAnswer));
}

void Http::Abort(const HttpCall& call) {
    for (PendingCall& pending : client.pending) {
        if (pending.call.get() != &call || call.IsDone()) continue;
        // The worker drops the transfer when it next looks. Setting the response here makes the
        // call done at once, and an answer that still arrives is not read.
        pending.ticket.abort.request_stop();
        pending.call->response = {.state = HttpState::Aborted, .error = "The request was aborted"};
    }
}

HttpSettings& Http::Settings() {
    return client.settings;
}

void Http::SetOffline(bool isOffline) {
    client.isOffline = isOffline;
}

bool Http::IsOffline() {
    return client.isOffline;
}

void Http::DeliverAnswers() {
    // Set apart first: a callback may send or abort other requests.
    std::vector<PendingCall> answered;
    // The list is emptied first, then the calls still waiting go back in their old order.
    for (PendingCall& pending : std::exchange(client.pending, {})) {
        auto& response = pending.ticket.response;
        // The order of the tests matters: a file's call is done but has no valid future, and
        // waiting on one is undefined.
        if (!pending.call->IsDone() && response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            pending.call->response = response.get();
        }
        (pending.call->IsDone() ? answered : client.pending).push_back(std::move(pending));
    }
    for (const PendingCall& each : answered) {
        OnAnswer(*each.call);
        Guarded([&] { each.onAnswer(*each.call); });
    }
}

void Http::WaitForTransfers() {
    for (const PendingCall& pending : client.pending) {
        // Only waits; the answers stay in their futures for `DeliverAnswers` to take.
        if (!pending.call->IsDone()) pending.ticket.response.wait();
    }
}

void Http::Shutdown() {
    // A fresh client also puts the settings back to their defaults and ends offline mode.
    client = {};
}
