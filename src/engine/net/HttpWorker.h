#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpSettings.h"

/// The network thread behind `Http`: a TLS handshake alone can take two frames.
class HttpWorker final {
public:
    struct Ticket {
        std::future<HttpResponse> response;
        std::stop_source abort{std::nostopstate};
    };

    /// Without a thread, if the system will not give it one: see `IsRunning`.
    HttpWorker();
    ~HttpWorker();

    bool IsRunning() const { return thread.has_value(); }

    Ticket Start(HttpRequest request, HttpSettings settings);

private:
    struct Session;
    class Transfer;

    void Run(const std::stop_token& stop);

    std::unique_ptr<Session> session;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;  ///< Guarded by `mutex`.
    std::optional<std::jthread> thread;
};
