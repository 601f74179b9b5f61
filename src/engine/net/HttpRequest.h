#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"

/// What to ask of a server, and what came of it. Plain values: `Http` does the sending.
struct HttpRequest {
    struct Credentials {
        std::string user;
        std::string password;
    };

    std::string method = "GET";
    /// "http://", "https://", "file://" or "jar:file://". Anything else fails without touching the network, which is
    /// what a path appended to an unset server address comes to.
    std::string url{};
    /// Sent as given: there is no Content-Type unless it is listed here.
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};  ///< Sent in one piece, never chunked.
    std::optional<Credentials> basicAuthentication{};
    std::optional<float> timeout{};  ///< Seconds, in place of `HttpSettings::requestTimeout`.
    /// Bytes. A longer answer fails, so that a broken server cannot fill the memory. Small unless the caller names
    /// what it expects, so that a request that forgets to fails safe: a picture names room for itself.
    std::size_t longestAnswer = std::size_t(64) << 10;
};

enum class HttpState { Pending, Finished, Failed, Aborted, ConnectionTimedOut, TimedOut };
ENUM(HttpState, Pending, Finished, Failed, Aborted, ConnectionTimedOut, TimedOut)

struct HttpResponse {
    HttpState state = HttpState::Pending;  ///< `Finished` whenever an answer arrived, whatever its status.
    int64_t status = 0;                    ///< 0 without an answer; 200 for a file that was read.
    std::string body{};
    std::string error{};  ///< Empty for an answer with a status below 400.

    bool IsSuccess() const { return state == HttpState::Finished && status >= 200 && status < 300; }
};
