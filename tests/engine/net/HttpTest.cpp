#include <fstream>

#include <gtest/gtest.h>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;

namespace {

class HttpTest : public testing::Test {
protected:
    void TearDown() override { Http::Shutdown(); }

    /// Also checks that the answer comes once, and only when answers are delivered.
    static HttpResponse Exchange(HttpRequest request) {
        int answers = 0;
        const auto call = Http::Send(std::move(request), [&](const HttpCall&) { ++answers; });
        Http::WaitForTransfers();
        EXPECT_EQ(answers, 0);
        Http::DeliverAnswers();
        Http::DeliverAnswers();
        EXPECT_EQ(answers, 1);
        return call->response;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGiven) {
    server.Answer({.status = 201, .body = "made"});
    const HttpResponse response = Exchange({.method = "POST",
                                            .url = server.Address() + "/user?a=1",
                                            .headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}},
                                            .body = "{\"é\":1}",
                                            .basicAuthentication = {{"app", "secret"}}});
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
    EXPECT_EQ(broken.state, HttpState::Finished);
    EXPECT_EQ(broken.body, "oops");
    EXPECT_NE(broken.error, "");
    EXPECT_EQ(Exchange({.url = server.Address() + "/slow", .timeout = 0.5f}).state, HttpState::TimedOut);
    EXPECT_EQ(Exchange({.url = "http://127.0.0.1:1/"}).state, HttpState::Failed);

    HttpState aborted = HttpState::Pending;
    Http::Abort(*Http::Get(server.Address() + "/slow", [&](const HttpCall& call) { aborted = call.response.state; }));
    Http::DeliverAnswers();
    EXPECT_EQ(aborted, HttpState::Aborted);
}

TEST_F(HttpTest, AnAnswerLongerThanItsRequestAllowsFailsAndSaysSo) {
    server.Answer({.body = std::string(100'000, 'x')});
    EXPECT_EQ(Exchange({.url = server.Address(), .longestAnswer = 100'000}).body.size(), 100'000u);
    const HttpResponse cut = Exchange({.url = server.Address(), .longestAnswer = 99'999});
    EXPECT_EQ(cut.state, HttpState::Failed);
    EXPECT_EQ(cut.body, "");
    EXPECT_EQ(cut.error, "The answer is longer than 99999 bytes");
}

// So that a request that names no limit fails safe.
TEST_F(HttpTest, AnAnswerToARequestThatNamesNoLimitMayHoldSixtyFourKiB) {
    constexpr std::size_t Default = 64 * 1024;
    server.Answer("/at", {.body = std::string(Default, 'x')});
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
    EXPECT_EQ(Exchange({.url = server.Address(), .headers = {{"a", "b\r\nc: d"}}}).state, HttpState::Failed);
    Http::SetOffline(true);
    EXPECT_EQ(Exchange({.url = server.Address()}).state, HttpState::Failed);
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
    EXPECT_EQ(Exchange({.url = secure.Address()}).state, HttpState::Failed);

    Http::Settings().trustedCertificates = secure.Certificate();
    EXPECT_TRUE(Exchange({.url = secure.Address()}).IsSuccess());
    EXPECT_EQ(chainLength, 1u);

    verdict = false;
    EXPECT_EQ(Exchange({.url = secure.Address()}).state, HttpState::Failed);
    EXPECT_EQ(secure.Requests().size(), 1u);
}

TEST_F(HttpTest, CookiesComeBackUnlessBrowsingPrivately) {
    server.Answer({.headers = {{"Set-Cookie", "id=7"}}});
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
    EXPECT_EQ(Http::Get("file://" + file)->response.body, "text");
    EXPECT_EQ(Http::Get("jar:file://" + file)->response.body, "text");
    EXPECT_EQ(Http::Get("file://" + file + "2")->response.state, HttpState::Failed);

    Http::SetOffline(false);
    server.Answer({.status = 302, .headers = {{"Location", "file:///proc/self/status"}}});
    EXPECT_EQ(Exchange({.url = server.Address()}).state, HttpState::Failed);
}

}  // namespace
