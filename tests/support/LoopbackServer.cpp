/*
 * Runs an httplib server on a thread of its own, while the test's thread sets replies and reads
 * the recorded requests. Both sides meet in State, whose mutex guards the replies, the request
 * list and the stop flag. The constructor returns once the server is listening, and the destructor
 * wakes delayed replies before the thread is joined.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <strings.h>

namespace {

// Subject and issuer are the same name, which makes the certificate self-signed. Signing comes
// last because the signature covers the fields set before it. Only the certificate goes to the
// file; the key stays in memory.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the delay, so a test can see a request whose reply is still pending.
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // A replier wins over a fixed reply, and that over the default. It runs with the mutex
        // held, so it must not call Answer or Requests on this server. Paths match without the
        // query.
        const Reply reply = repliersByPath.contains(request.path)  ? repliersByPath[request.path]()
                            : repliesByPath.contains(request.path) ? repliesByPath[request.path]
                                                                   : defaultReply;
        // Releases the mutex while it waits, so other requests and calls to Answer get through.
        // The reply is already a copy and no longer changes.
        stopping.wait_for(lock, reply.delay, [this] { return isStopping; });
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    Reply defaultReply;
    std::map<std::string, Reply> repliesByPath;
    std::map<std::string, std::function<Reply()>> repliersByPath;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    // Declared last, so it is destroyed and joined first, while the server and the data it uses
    // still exist.
    std::jthread thread;
};

// Ignores case, as HTTP does for header names. A repeated header gives its first value.
std::string LoopbackServer::Request::Header(const std::string& name) const {
    for (const auto& [sentName, value] : headers) {
        if (strcasecmp(sentName.c_str(), name.c_str()) == 0) return value;
    }
    return "(absent)";
}

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
    // Writing to a client that has hung up, say during a delay, would otherwise end the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    state->server = scheme == Scheme::Https ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    server.Get(".*", serve).Post(".*", serve);
    // A connection kept alive would hold up the server's end by seconds.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    address = std::string(scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
    // Waits for the server to run, so that an early destructor has a running server to stop.
    state->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (port > 0 && !server.is_running()) std::this_thread::yield();
}

std::string LoopbackServer::Certificate() const {
    std::ifstream stream(CertificateFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between its
        // check and its sleep.
        const std::scoped_lock lock(state->mutex);
        state->isStopping = true;
    }
    state->stopping.notify_all();
    state->server->stop();
}

void LoopbackServer::Answer(Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->defaultReply = std::move(reply);
    state->repliesByPath.clear();
    // The new default replaces the answers for single paths too.
    state->repliersByPath.clear();
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    // A replier left here would hide the fixed reply.
    state->repliersByPath.erase(path);
    state->repliesByPath[path] = std::move(reply);
}

void LoopbackServer::Answer(const std::string& path, std::function<Reply()> replier) {
    const std::scoped_lock lock(state->mutex);
    state->repliersByPath[path] = std::move(replier);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}
