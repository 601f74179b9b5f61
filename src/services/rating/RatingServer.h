#pragma once

#include "engine/net/Http.h"

/// Where a rating client finds its server, and how it talks to it. The address and the token ship empty; the user
/// settings NAME.server_URL and NAME.auth_token supply them.
struct RatingServer {
    std::string server_URL;
    std::string auth_token;
    int maxConnectionPerServer = 4;
    bool keepAliveDefaultValue = true;
    bool isCachingDisabled = true;
    int maxConnectionIdleTime = 120;
    bool isCookiesEnabled = true;
    unsigned cookieJarSize = 10 * 1024 * 1024;
    bool enablePrivateBrowsing = false;
    int connectTimeout = 20;
    int requestTimeout = 60;

    /// Makes a value that came from outside safe to put in a query.
    static std::string Escaped(std::string_view value);

    /// Takes the user's settings for the client of that name, and sets up the HTTP client for the whole game.
    void Configure(std::string_view clientName);
    HttpRequest Get(std::string_view pathAndQuery) const;
    HttpRequest Post(std::string_view pathAndQuery, std::string json, bool declaresJson = true) const;

    RECORD(RatingServer, server_URL, auth_token, maxConnectionPerServer, keepAliveDefaultValue, isCachingDisabled,
           maxConnectionIdleTime, isCookiesEnabled, cookieJarSize, enablePrivateBrowsing, connectTimeout,
           requestTimeout)
};

/// A check for HttpSettings::certificateCheck that only notes the occasion. The standard validation has run by then.
namespace HTTPCustomSertificateVerifier {
bool IsValid(const std::string& url, const std::vector<std::string>& chain);
}  // namespace HTTPCustomSertificateVerifier
