/*
 * Runs HTTP transfers through curl's multi interface on one background thread. `Start` wraps a
 * request in a `Transfer`, queues it in `incoming` under the mutex and wakes the thread. `Run`
 * takes it from there, begins it, drives it along with the others and fulfils its promise when
 * curl reports the end. The caller keeps a ticket, with a future for the response and a way to
 * abort. Transfers refer to the `Session` for the multi handle and the cookies, so it must outlive
 * them.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Threads.h"

namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using StringList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

long Milliseconds(float seconds) {
    // To curl a timeout of 0 means its own default, not an instant one, so 0.0004 s becomes 1 and
    // 2.5 s becomes 2500.
    return std::max(1L, static_cast<long>(seconds * 1000));
}

std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,{}", listed ? listed : "");
}

}  // namespace

/// What the transfers share: connections and cookies.
struct HttpWorker::Session {
    // No lock functions are needed, as transfers begin, run and end on the one network thread.
    Session() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }

    std::unique_ptr<CURLSH, Releaser<curl_share_cleanup>> cookies{curl_share_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi{curl_multi_init()};
};

class HttpWorker::Transfer final {
public:
    Transfer(Session& initialSession, HttpRequest initialRequest, HttpSettings initialSettings)
        : session(initialSession), request(std::move(initialRequest)), settings(std::move(initialSettings)) {}
    // The handle has to leave the multi handle before `easy` cleans it up, which happens right
    // after this body.
    ~Transfer() { curl_multi_remove_handle(session.multi.get(), easy.get()); }

    // May be called once, since a promise gives out a single future. Copies of a stop source share
    // their state, so `IsAborted` sees a stop asked for through the ticket.
    Ticket MakeTicket() { return {promise.get_future(), abort}; }
    bool IsAborted() const { return abort.stop_requested(); }
    bool Owns(const CURL* handle) const { return handle == easy.get(); }

    void Begin() {
        SetMessage();
        SetConnection();
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this address, so a transfer must not move in memory; the lists hold it by
        // pointer.
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &Connected);
        Set(CURLOPT_PREREQDATA, this);
        // The limit belongs to the multi handle, so the request that began last sets it for the
        // others too.
        curl_multi_setopt(session.multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, long{settings.maxConnectionsPerServer});
        curl_multi_add_handle(session.multi.get(), easy.get());
    }

    void End(CURLcode result) {
        LimitCookies();
        // Comes first because curl reports the stop made by `Receive` as a mere write error.
        if (isTooLong) {
            promise.set_value({.state = HttpState::Failed,
                               .error = fmt::format("The answer is longer than {} bytes", request.longestAnswer)});
            return;
        }
        if (result != CURLE_OK) {
            // `Connected` runs once a connection is ready, so a timeout before that is one of
            // connecting.
            const HttpState timedOut = isConnected ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
            promise.set_value({.state = result == CURLE_OPERATION_TIMEDOUT ? timedOut : HttpState::Failed,
                               .error = errorText[0] ? errorText.data() : curl_easy_strerror(result)});
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as finished: a 404 keeps its body and gets an error text as well.
        promise.set_value({HttpState::Finished, status, std::move(body),
                           status < 400 ? "" : fmt::format("The server answered with status {}", status)});
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    // Appending returns the head of the list, so ownership is given up and taken back in one step.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    void SetMessage() {
        Set(CURLOPT_URL, request.url.c_str());
        if (request.method != "GET") {
            // The size is given apart because a body may contain zero bytes. Curl does not copy
            // the body, which therefore has to live as long as the transfer. A GET sends none.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (request.basicAuthentication) {
            Set(CURLOPT_USERNAME, request.basicAuthentication->user.c_str());
            Set(CURLOPT_PASSWORD, request.basicAuthentication->password.c_str());
        }
        // To curl, "Name;" is a header with an empty value and "Name:" suppresses one that it would add by itself.
        for (const auto& [name, value] : request.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
        // By itself curl would label a body as form data, and with Expect it may hold back a long
        // one until the server agrees.
        AddHeader("Content-Type:");
        AddHeader("Expect:");
        if (settings.isCachingDisabled) AddHeader("Cache-Control: no-cache");
        // Curl keeps only the pointer, so `headers` must stay as it is until the transfer is over.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetConnection() {
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        // A request that began on https cannot be redirected to plain http, while one on http may
        // move up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
        // Curl copies its string options, so the temporary may go at the end of the line.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeout));
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout.value_or(settings.requestTimeout)));
        Set(CURLOPT_FORBID_REUSE, long{!settings.keepAlive});
        Set(CURLOPT_MAXAGE_CONN, long{settings.maxConnectionIdleTime});
        if (!settings.trustedCertificates.empty()) {
            // Copied by curl, and from memory: no file is read again at a transfer.
            curl_blob authorities{const_cast<char*>(settings.trustedCertificates.data()),
                                  settings.trustedCertificates.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &authorities);
            // In place of the system's authorities, not beside them: the blob replaces only the bundle, and curl
            // would still look for others in the folder that it was built with.
            Set(CURLOPT_CAPATH, nullptr);
        }
        if (settings.certificateCheck) {
            // Only a full handshake shows the chain.
            Set(CURLOPT_CERTINFO, 1L);
            Set(CURLOPT_FRESH_CONNECT, 1L);
            Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
        }
        if (settings.isCookiesEnabled && !settings.isPrivateBrowsing) {
            Set(CURLOPT_SHARE, session.cookies.get());
            Set(CURLOPT_COOKIEFILE, "");
        }
    }

    void LimitCookies() {
        curl_slist* first = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_COOKIELIST, &first);
        // The list that curl hands out is the caller's to free.
        const StringList cookies(first);
        size_t bytes = 0;
        for (const curl_slist* cookie = first; cookie; cookie = cookie->next) {
            bytes += std::string_view(cookie->data).size();
        }
        // Checked when a transfer ends, so the jar may be over its size in between. It is emptied
        // whole, not trimmed.
        if (bytes > settings.cookieJarSize) Set(CURLOPT_COOKIELIST, "ALL");
    }

    std::vector<std::string> CertificateChain() const {
        constexpr std::string_view prefix = "Cert:";
        std::vector<std::string> chain;
        curl_certinfo* info = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_CERTINFO, &info);
        for (int i = 0; info && i < info->num_of_certs; ++i) {
            for (const curl_slist* fact = info->certinfo[i]; fact; fact = fact->next) {
                // Each fact reads "Name:value", and only those named "Cert" hold a certificate's
                // PEM text.
                if (std::string_view(fact->data).starts_with(prefix)) chain.emplace_back(fact->data + prefix.size());
            }
        }
        return chain;
    }

    static int Connected(void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.isConnected = true;
        const auto& check = transfer.settings.certificateCheck;
        const std::string& url = transfer.request.url;
        // Curl calls this after the handshake and before it sends the request, so a refused server
        // never receives it.
        const bool isRefused = check && url.starts_with("https") && !check(url, transfer.CertificateChain());
        return isRefused ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.isTooLong = transfer.body.size() + count > transfer.request.longestAnswer;
        // Taking fewer bytes than offered makes curl end the transfer. With a limit of 10 and 8
        // bytes kept, 2 more fit, but 3 do not.
        if (transfer.isTooLong) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    Session& session;
    const HttpRequest request;
    const HttpSettings settings;
    std::promise<HttpResponse> promise;
    std::stop_source abort;
    std::string body;
    bool isConnected = false;
    bool isTooLong = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    StringList headers;
    // Declared last and so destroyed first, while the request, headers and error text that it
    // points to still exist.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy{curl_easy_init()};
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Has to exist before the thread starts, since `Run` reads it at once.
    session = std::make_unique<Session>();
    const auto run = [this](const std::stop_token& stop) { Run(stop); };
    thread = Threads::Start("the network", run);
}

HttpWorker::~HttpWorker() {
    if (!thread) return;
    thread->request_stop();
    // Comes after the stop request, so that the woken loop sees it instead of sleeping out its
    // poll.
    curl_multi_wakeup(session->multi.get());
}

HttpWorker::Ticket HttpWorker::Start(HttpRequest request, HttpSettings settings) {
    const std::scoped_lock lock(mutex);
    incoming.push_back(std::make_unique<Transfer>(*session, std::move(request), std::move(settings)));
    curl_multi_wakeup(session->multi.get());
    // Still under the lock, or `Run` could have taken the transfer out of `incoming` already.
    return incoming.back()->MakeTicket();
}

void HttpWorker::Run(const std::stop_token& stop) {
    CURLM* const multi = session->multi.get();
    std::vector<std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex);
            for (auto& transfer : std::exchange(incoming, {})) running.emplace_back(std::move(transfer))->Begin();
        }
        // An aborted transfer is destroyed without an answer, which leaves a broken promise in its
        // future. `Http` does not read that, as the call is already done.
        std::erase_if(running, [](const auto& transfer) { return transfer->IsAborted(); });

        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto ended =
                std::ranges::find_if(running, [&](auto& each) { return each->Owns(message->easy_handle); });
            (*ended)->End(message->data.result);
            // Only after `End`, because the message is no longer valid once its handle leaves
            // curl.
            running.erase(ended);
        }
        // Sleeps for up to a second, less if a socket or a wakeup calls. A wakeup sent while the
        // loop was busy ends the next poll at once, so it is not lost. An abort sends none and may
        // wait that long.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}
