/*
 * Runs the HTTP client against servers on the loopback interface and checks both the answer the
 * caller gets and the request the server saw. Most tests go through Exchange, which sends, waits
 * for the transfer and then delivers the answer, as callbacks run only on delivery. Settings,
 * cookies and the offline switch are shared by the whole client, so a test changes them between
 * exchanges and TearDown shuts the client down. The certificate tests also make authorities of
 * their own with OpenSSL.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/net/Http.h"
#include "support/InChild.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

using namespace std::chrono_literals;

namespace {

class HttpTest : public testing::Test {
protected:
    void TearDown() override { Http::Shutdown(); }

    /// Also checks that the answer comes once, and only when answers are delivered.
    static HttpResponse Exchange(HttpRequest request) {
        int answers = 0;
        const auto call = Http::Send(std::move(request), [&](const HttpCall&) { ++answers; });
        // The transfer is over after this, yet no callback has run. The first DeliverAnswers runs
        // it and the second finds nothing left, so the count goes from 0 to 1 and stays there.
        Http::WaitForTransfers();
        EXPECT_EQ(answers, 0);
        Http::DeliverAnswers();
        Http::DeliverAnswers();
        EXPECT_EQ(answers, 1);
        return call->response;
    }

    // Being a member, the server outlives TearDown, so the client shuts down while its peer is
    // still there.
    LoopbackServer server;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGiven) {
    server.Answer({.status = 201, .body = "made"});
    const HttpResponse response = Exchange({.method = "POST",
                                            .url = server.Address() + "/user?a=1",
                                            .headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}},
                                            .body = "{\"é\":1}",
                                            .basicAuthentication = {{"app", "secret"}}});
    // A body sent without a Content-Type must not be given one on the way; the last check below
    // looks at this request.
    Exchange({.method = "POST", .url = server.Address() + "/bare", .body = "{}"});

    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "made");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/user?a=1");
    EXPECT_EQ(requests[0].body, "{\"é\":1}");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("Accept"), "text/json");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic YXBwOnNlY3JldA==");
    EXPECT_EQ(requests[0].Header("Transfer-Encoding"), "(absent)");
    EXPECT_EQ(requests[1].Header("Content-Type"), "(absent)");
}

TEST_F(HttpTest, TellsTheWaysARequestCanEnd) {
    server.Answer("/broken", {.status = 500, .body = "oops"});
    server.Answer("/slow", {.delay = 60s});

    const HttpResponse broken = Exchange({.url = server.Address() + "/broken"});
    // A status of 500 is still a finished exchange: the body is kept and the error is filled in
    // beside it. Failed is for requests that got no usable answer, such as one to a port where
    // nothing listens.
    EXPECT_EQ(broken.state, HttpState::Finished);
    EXPECT_EQ(broken.body, "oops");
    EXPECT_NE(broken.error, "");
    EXPECT_EQ(Exchange({.url = server.Address() + "/slow", .timeout = 0.5f}).state, HttpState::TimedOut);
    EXPECT_EQ(Exchange({.url = "http://127.0.0.1:1/"}).state, HttpState::Failed);

    HttpState aborted = HttpState::Pending;
    // An aborted call still owes its callback, which comes with the next delivery. Starting from
    // Pending shows up a callback that never ran.
    Http::Abort(*Http::Get(server.Address() + "/slow", [&](const HttpCall& call) { aborted = call.response.state; }));
    Http::DeliverAnswers();
    EXPECT_EQ(aborted, HttpState::Aborted);
}

TEST_F(HttpTest, AnAnswerLongerThanItsRequestAllowsFailsAndSaysSo) {
    server.Answer({.body = std::string(100'000, 'x')});
    EXPECT_EQ(Exchange({.url = server.Address(), .longestAnswer = 100'000}).body.size(), 100'000u);
    // One byte less than the answer needs is enough to fail it, and the part already received is
    // dropped rather than passed on as if it were whole.
    const HttpResponse cut = Exchange({.url = server.Address(), .longestAnswer = 99'999});
    EXPECT_EQ(cut.state, HttpState::Failed);
    EXPECT_EQ(cut.body, "");
    EXPECT_EQ(cut.error, "The answer is longer than 99999 bytes");
}

// So that a request that names no limit fails safe.
TEST_F(HttpTest, AnAnswerToARequestThatNamesNoLimitMayHoldSixtyFourKiB) {
    constexpr std::size_t Default = 64 * 1024;
    server.Answer("/at", {.body = std::string(Default, 'x')});
    // One byte past the default: 65536 + 1 = 65537.
    server.Answer("/over", {.body = std::string(Default + 1, 'x')});
    EXPECT_EQ(Exchange({.url = server.Address() + "/at"}).body.size(), Default);
    const HttpResponse over = Exchange({.url = server.Address() + "/over"});
    EXPECT_EQ(over.state, HttpState::Failed);
    EXPECT_EQ(over.error, "The answer is longer than 65536 bytes");
}

TEST_F(HttpTest, RefusedRequestsNeverReachTheNetwork) {
    const std::string withoutScheme = server.Address().substr(7);
    for (const std::string& url : {std::string(), std::string("/user"), withoutScheme, "ftp://" + withoutScheme}) {
        EXPECT_EQ(Exchange({.url = url}).state, HttpState::Failed) << url;
    }
    // Sent as it stands, the line break in the value would start a second header, "c: d".
    EXPECT_EQ(Exchange({.url = server.Address(), .headers = {{"a", "b\r\nc: d"}}}).state, HttpState::Failed);
    Http::SetOffline(true);
    EXPECT_EQ(Exchange({.url = server.Address()}).state, HttpState::Failed);
    // The server was up throughout, so an empty log shows that the refusals came before anything
    // was sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, CertificatesAreVerifiedAndTheCheckCanOnlyRefuse) {
    const LoopbackServer secure(LoopbackServer::Scheme::Https);
    bool verdict = true;
    size_t chainLength = 0;
    Http::Settings().certificateCheck = [&](const std::string&, const std::vector<std::string>& chain) {
        chainLength = chain.size();
        return verdict;
    };
    // The check would say yes, but nobody vouches for the server's certificate yet, and a yes
    // cannot make up for that.
    EXPECT_EQ(Exchange({.url = secure.Address()}).state, HttpState::Failed);

    Http::Settings().trustedCertificates = secure.Certificate();
    EXPECT_TRUE(Exchange({.url = secure.Address()}).IsSuccess());
    EXPECT_EQ(chainLength, 1u);

    verdict = false;
    // The certificate is still trusted, so the refusal is the check's own, and the success just
    // before does not spare the server from being asked about again. One logged request in all
    // means that neither refused exchange got as far as sending.
    EXPECT_EQ(Exchange({.url = secure.Address()}).state, HttpState::Failed);
    EXPECT_EQ(secure.Requests().size(), 1u);
}

/// The name under which a folder of authorities holds a certificate, as the system's folder does.
std::string HashedName(const std::string& certificate) {
    // The BIO reads the string in place without copying it, so the string has to outlive it.
    BIO* bytes = BIO_new_mem_buf(certificate.data(), static_cast<int>(certificate.size()));
    X509* read = PEM_read_bio_X509(bytes, nullptr, nullptr, nullptr);
    const unsigned long hash = read ? X509_subject_name_hash(read) : 0;
    X509_free(read);
    BIO_free(bytes);
    // OpenSSL looks an authority up by the hash of its subject name in eight hex digits, followed
    // by a number that tells apart names with the same hash; 0 is the first.
    return fmt::format("{:08x}.0", hash);
}

/// A certificate of an authority that vouches for no server here, under another name than the test servers' own.
std::string AnotherAuthority() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This name belongs to the certificate and must not be freed. Using it as the issuer too makes
    // the certificate self-signed, as a root authority's is.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("another"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> bytes(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bytes.get(), certificate.get());
    char* data = nullptr;
    const long length = BIO_get_mem_data(bytes.get(), &data);
    // The data still belongs to the BIO; the returned string copies it before the BIO is freed.
    return {data, static_cast<std::size_t>(length)};
}

// The certificates that the settings name are trusted in place of the system's: a server that the system's folder of
// authorities vouches for is not trusted then. The system's folder is another here, in a mount namespace of the test's
// own, which only root may make.
TEST_F(HttpTest, NamedCertificatesAreTrustedInPlaceOfTheSystemsNotBeside) {
    if (geteuid() != 0)
        GTEST_SKIP() << "root is needed, to put another folder in the place of the system's authorities";
    const TemporaryFolder authorities;
    const int status = InChild([&] {
        // Making the mounts private keeps the bind mount below from spreading to the rest of the
        // system. The namespace is the child's alone, so the other tests keep the real folder. 4
        // stands for a system that does not allow this and turns into a skip.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 4;
        const LoopbackServer vouched(LoopbackServer::Scheme::Https);
        // As the system keeps them: in one bundle, and each under its hash.
        std::ofstream(authorities.Path() / "ca-certificates.crt") << vouched.Certificate();
        std::ofstream(authorities.Path() / HashedName(vouched.Certificate())) << vouched.Certificate();
        if (mount(authorities.Path().c_str(), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) != 0) return 4;
        // The system's authorities hold while the settings name none...
        if (!Exchange({.url = vouched.Address()}).IsSuccess()) return 5;
        // ...and none of them once they do.
        Http::Settings().trustedCertificates = AnotherAuthority();
        // The bind mount is still in place and its folder still vouches for the server, so only
        // the named certificate taking its place can explain a refusal.
        const bool isRefused = Exchange({.url = vouched.Address()}).state == HttpState::Failed;
        Http::Shutdown();
        return isRefused ? 0 : 1;
    });
    if (status == 4) GTEST_SKIP() << "no mount namespace could be made";
    EXPECT_EQ(status, 0)
        << "5: the system's folder was not used; 1: a server that the system vouches for was trusted beside the "
           "named certificate";
}

TEST_F(HttpTest, CookiesComeBackUnlessBrowsingPrivately) {
    server.Answer({.headers = {{"Set-Cookie", "id=7"}}});
    // The first exchange only receives the cookie; the second, at index 1, is the first that can
    // send it back. The third shows that private browsing holds back even a cookie that is already
    // stored.
    Exchange({.url = server.Address()});
    Exchange({.url = server.Address()});
    Http::Settings().isPrivateBrowsing = true;
    Exchange({.url = server.Address()});
    EXPECT_EQ(server.Requests().at(1).Header("Cookie"), "id=7");
    EXPECT_EQ(server.Requests().at(2).Header("Cookie"), "(absent)");
}

TEST_F(HttpTest, FilesAreReadAtOnceButAServerCannotRedirectToOne) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "a file";
    std::ofstream(file) << "text";
    Http::SetOffline(true);
    // The answer is read straight from the returned call, with neither a wait nor a delivery, and
    // being offline does not matter to a file.
    EXPECT_EQ(Http::Get("file://" + file)->response.body, "text");
    EXPECT_EQ(Http::Get("jar:file://" + file)->response.body, "text");
    EXPECT_EQ(Http::Get("file://" + file + "2")->response.state, HttpState::Failed);

    // The server has to be reachable again, or the exchange would fail for being offline and say
    // nothing about the redirect.
    Http::SetOffline(false);
    server.Answer({.status = 302, .headers = {{"Location", "file:///proc/self/status"}}});
    EXPECT_EQ(Exchange({.url = server.Address()}).state, HttpState::Failed);
}

}  // namespace
