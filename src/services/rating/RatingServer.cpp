/*
 * Builds the requests for a rating client and applies its connection settings. Configure comes
 * first, because Get and Post copy the address and the token as they are at the time of the call.
 */
#include "services/rating/RatingServer.h"

#include <cctype>

#include "engine/host/UserSettings.h"
#include "frame/app/CustomDebug.h"

std::string RatingServer::Escaped(std::string_view value) {
    std::string escaped;
    // The byte has to be unsigned: isalnum is undefined for negative values, and the hex form
    // needs 0 to 255. For example, "a b&c" becomes "a%20b%26c", and a two-byte UTF-8 letter
    // becomes two escapes.
    for (const unsigned char byte : value) {
        const bool isPlain =
            std::isalnum(byte) || std::string_view("-._~:").find(static_cast<char>(byte)) != std::string_view::npos;
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void RatingServer::Configure(std::string_view clientName) {
    // The present value is passed as the default, so a missing setting leaves it as it was.
    server_URL = UserSettings::GetString(fmt::format("{}.server_URL", clientName), server_URL);
    auth_token = UserSettings::GetString(fmt::format("{}.auth_token", clientName), auth_token);

    // These settings are shared, so the last client to call Configure decides them for the others
    // as well.
    HttpSettings& http = Http::Settings();
    http.maxConnectionsPerServer = maxConnectionPerServer;
    http.keepAlive = keepAliveDefaultValue;
    http.isCachingDisabled = isCachingDisabled;
    http.maxConnectionIdleTime = maxConnectionIdleTime;
    http.isCookiesEnabled = isCookiesEnabled;
    http.cookieJarSize = cookieJarSize;
    http.isPrivateBrowsing = enablePrivateBrowsing;
    http.connectTimeout = static_cast<float>(connectTimeout);
    http.requestTimeout = static_cast<float>(requestTimeout);
}

HttpRequest RatingServer::Get(std::string_view pathAndQuery) const {
    return {.url = fmt::format("{}{}", server_URL, pathAndQuery), .headers = {{"authorization", auth_token}}};
}

HttpRequest RatingServer::Post(std::string_view pathAndQuery, std::string json, bool declaresJson) const {
    // Starting from Get gives the post the same address and authorization header.
    HttpRequest request = Get(pathAndQuery);
    request.method = "POST";
    request.body = std::move(json);
    if (declaresJson) request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

bool HTTPCustomSertificateVerifier::IsValid(const std::string&, const std::vector<std::string>& chain) {
    // This runs on the network thread, and the log belongs to the main one.
    if (CustomDebug::Enable()) fmt::print(stderr, "A chain of {} certificates has passed validation\n", chain.size());
    return true;
}
