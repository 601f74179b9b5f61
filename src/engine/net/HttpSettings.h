#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// How the HTTP client treats its connections. A request uses the settings in force when it was sent.
struct HttpSettings {
    int maxConnectionsPerServer = 4;
    bool keepAlive = true;
    bool isCachingDisabled = false;   ///< The client keeps no cache; this asks those along the way not to use theirs.
    int maxConnectionIdleTime = 120;  ///< Seconds.
    bool isCookiesEnabled = true;     ///< Cookies are kept in memory, for this run only.
    uint32_t cookieJarSize = 10 * 1024 * 1024;  ///< Bytes; a jar that outgrows this is emptied.
    bool isPrivateBrowsing = false;             ///< Neither uses nor adds to the jar.
    float connectTimeout = 20;                  ///< Seconds.
    float requestTimeout = 60;                  ///< Seconds, connecting included.

    /// The PEM text of authorities to trust in place of the system's, as read once from the file that the settings
    /// name (`Door::ReadNamed`).
    std::string trustedCertificates;
    /// Asked, on the network thread, about a PEM chain that has passed the standard validation: it can refuse a server
    /// but never admit one.
    std::function<bool(const std::string& url, const std::vector<std::string>& chain)> certificateCheck;
};
