/*
 * Drives two rating clients against a server on this machine and compares the requests it receives
 * word for word. Connect points a client at the server, Answer sets the reply in advance, and
 * LastRequest lets the transfer finish before it reads what arrived. What one answer brings, such
 * as the user, goes into the requests after it, so the order of calls within a test matters.
 */
#include "engine/host/UserSettings.h"
#include "gui/core/GUIScreen.h"
#include "services/multiplayer/MultiplayerMessages.h"
#include "services/rating/HTTPRequestManager.h"
#include "services/rating/HTTPRequestsManager.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace {

using namespace std::chrono_literals;

// The & in the id is there to be escaped: in a query it has to appear as u%261.
constexpr const char* Row = R"({"userId":"u&1","nickname":"Pip","value":{"Score":7},"playerPlace":3})";

class RatingClient : public SceneTest {
protected:
    template <class Client>
    static Client& Connect(const LoopbackServer& to) {
        // The keys begin with the client's type name, so the two clients keep separate addresses
        // and tokens.
        UserSettings::Set(fmt::format("{}.server_URL", TypeName<Client>()), to.Address());
        UserSettings::Set(fmt::format("{}.auth_token", TypeName<Client>()), std::string("secret"));
        return *Client::Instance();
    }
    static void Settle() {
        Http::WaitForTransfers();
        Http::DeliverAnswers();
        RunFrames(3);
    }
    /// Method, target, content type and body of the newest request, which must carry the token.
    std::string LastRequest() {
        Settle();
        const LoopbackServer::Request request = server.Requests().back();
        EXPECT_EQ(request.Header("authorization"), "secret");
        return fmt::format("{} {} [{}] {}", request.method, request.target, request.Header("Content-Type"),
                           request.body);
    }

    LoopbackServer server;
};

TEST_F(RatingClient, TheFirstLogsInByAScoreAndThenAsksAsThatUser) {
    auto& client = Connect<HTTPRequestManager>(server);
    server.Answer({.body = Row});
    client.NewScoreRequest(7);
    EXPECT_EQ(LastRequest(), R"(POST /api/rating?path=value.Score [application/json] {"value":{"Score":7}})");

    server.Answer({.body = R"({"position":12,"date":"2026-01-01"})"});
    client.PositionInWorldLeaderboardRequest();
    EXPECT_EQ(LastRequest(),
              std::string("POST /api/rating/position?path=value.Score&userId=u%261 [application/json] ") + Row);
    // The 12 of the answer replaces the place 3 that came with the row.
    EXPECT_EQ(client.PlayerLeaderboardInfos()->playerPlace, 12);

    server.Answer({.body = fmt::format("[{0},{0}]", Row)});
    client.GlobalLeaderboardRequest();
    EXPECT_EQ(LastRequest(), "GET /api/rating?path=value.Score&userId=u%261&date=2026-01-01 [(absent)] ");
    EXPECT_EQ(client.GlobalLeaderboardInfos().size(), 2);
}

TEST_F(RatingClient, TheSecondSpeaksItsOwnProtocol) {
    auto& client = Connect<HTTPRequestsManager>(server);
    server.Answer({.body = Row});
    // The caller stores the row here; the position request then sends it as its body, without
    // playerPlace.
    client.ReportWinsLeaderboardScoreRequest(123.5f, [&](const auto& row) { client.SetUserLeaderboardInfo(row); });
    EXPECT_EQ(
        LastRequest(),
        R"(POST /v2/api/rating [application/json] {"value":{"Score":123.5,"CountryCode":"BY"},"paths":["value.Score"]})");
    client.PositionInWorldLeaderboardRequest("u2", nullptr);
    EXPECT_EQ(
        LastRequest(),
        R"(POST /v2/api/rating/position?path=value.Score&userId=u2 [(absent)] {"userId":"u&1","nickname":"Pip","value":{"Score":7}})");

    // The limit sent is the sum, 10 + 20 = 30. Hiding a screen before the answer is delivered
    // drops the callback, though the request still goes out.
    client.GetLeaderboardRequest(10, 20, "", [] { ADD_FAILURE() << "A forgotten task was answered"; });
    Spawn("GUIScreen: {screenType: Result}").GetComponent<GUIScreen>()->Hide();
    EXPECT_EQ(LastRequest(), "GET /api/rating?path=value.Score&limit=30&from=20 [(absent)] ");
}

TEST_F(RatingClient, EveryFailureIsAnsweredOnceAndStoresNoUser) {
    auto& first = Connect<HTTPRequestManager>(server);
    auto& second = Connect<HTTPRequestsManager>(server);
    Http::Settings().requestTimeout = 0.3f;
    // The flag tells only of the status: a body cut short still counts as true. "raw" is heard
    // even for a 500, but not when the 5 s delay outlasts the 0.3 s timeout.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{.status = 500, .body = Row}, "false raw none "},
        {{.body = R"({"userId":)"}, "true raw none "},
        {{.body = Row, .delay = 5s}, "false none "},
    };
    for (const auto& [reply, expected] : cases) {
        server.Answer(reply);
        std::string heard;
        first.NewScoreRequest(
            1, [&] { heard += "raw "; }, [&](bool isGood) { heard += isGood ? "true " : "false "; });
        second.ReportWinsLeaderboardScoreRequest(1, [&](const auto& row) { heard += row ? "row " : "none "; });
        Settle();
        EXPECT_EQ(heard, expected);
        // The 500 carries a valid row, which must not log the user in.
        EXPECT_FALSE(HTTPRequestManager::UserId.Exists());
    }
}

TEST_F(RatingClient, AnUntrustedCertificateIsRefused) {
    LoopbackServer impostor(LoopbackServer::Scheme::Https);
    std::optional<bool> result;
    Connect<HTTPRequestManager>(impostor).NewScoreRequest(1, nullptr, [&](bool isGood) { result = isGood; });
    Settle();
    EXPECT_EQ(result, false);
    // Nothing arrived, so the token was not handed over either.
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST(MultiplayerMessages, ReadAndPrint) {
    auto data = MultiplayerEventMessage::fromString<MultiplayerEventMessageData>(R"({"code":4,"key":"k"})");
    // act appears in the text before the JSON but not in it, while message and time, absent from
    // the input, are written with their defaults.
    data.act = 5;
    EXPECT_EQ(data.ToString(), R"(key = kact = 5{"key":"k","code":4,"message":"","time":0})");
    EXPECT_EQ((MultiplayerEventMatch{"m1", 2, {{"a", 1}, {"b", 2}}}).ToString(),
              "id = m1; mode = 2; players =  | a |  | b | ");
}

}  // namespace
