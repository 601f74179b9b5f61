#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TemporaryFolder.h"

/// A real HTTP or HTTPS server on 127.0.0.1 that records what it is asked and answers as it is told.
class LoopbackServer final {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        std::string target;  ///< Path and query, as sent.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        /// "(absent)" if it was not sent.
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        int status = 200;
        std::string body{};
        std::chrono::milliseconds delay{0};  ///< Cut short when the server is destroyed.
        std::vector<std::pair<std::string, std::string>> headers{};
    };

    /// HTTPS uses a new self-signed certificate, which nobody trusts unless given `Certificate()`.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Without a trailing slash.
    std::string Address() const { return address; }
    std::string CertificateFile() const { return folder.Path() / "certificate.pem"; }
    /// The PEM text of that file.
    std::string Certificate() const;

    /// For every request from now on, or for those to one path.
    void Answer(Reply reply);
    void Answer(const std::string& path, Reply reply);
    /// Asks for the reply to each request to the path as it comes, on the server's thread.
    void Answer(const std::string& path, std::function<Reply()> replier);
    std::vector<Request> Requests() const;

private:
    struct State;

    TemporaryFolder folder;
    std::unique_ptr<State> state;
    std::string address;
};
