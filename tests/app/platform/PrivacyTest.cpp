/*
 * Runs the privacy manager against a loopback HTTPS server and follows a choice from the tap to
 * the stored record, the server request and the calls to the SDKs. The fixture points the
 * production and development hosts at that one server. A test sets the server's answer first, then
 * taps or resumes, lets frames or seconds pass, and compares the requests, the Record fields and
 * the Java calls. Record fields live in the player store, so a test can also start from a state
 * that an earlier session would have left.
 */
#include "app/support/PhoneTest.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/PlayerStore.h"
#include "phone/PhoneSwitches.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/application/QvInternetReachabilityManager.h"
#include "platform/privacy/QvEeaLocationManager.h"
#include "platform/privacy/QvPrivacyManager.h"
#include "platform/privacy/QvPrivacyRecord.h"
#include "platform/privacy/QvPrivacyServer.h"
#include "support/LoopbackServer.h"

using namespace testing;
using namespace std::chrono_literals;

class Privacy : public PhoneTest {
protected:
    using Record = QvPrivacyRecord;

    Privacy() {
        // The server's certificate has to be listed, or the requests are never delivered, as the
        // test that clears this setting shows.
        Http::Settings().trustedCertificates = server.Certificate();
        // The host settings take the address without its scheme, so that part is cut off.
        const std::string host = server.Address().substr(std::strlen("https://"));
        for (const auto& [key, value] :
             std::map<std::string, std::string>{{"privacy.productionHost", host},
                                                {"privacy.developmentHost", host},
                                                {"privacy.appID", "app"},
                                                {"privacy.productionSecretKey", "live"},
                                                {"privacy.developmentSecretKey", "dev"},
                                                {"privacy.termsOfUseUri", "https://terms.invalid/t"},
                                                {"device.id", "device"}}) {
            UserSettings::Set(key, value);
        }
        Application::OnFocus.Add(FrameLoop::ReportFocus);
    }

    void AnswerConsent(std::string_view label) {
        manager->ShowSecondSystemPopup();
        Tap(label);
        // The frames let the request go out and its answer be handled before the test looks at
        // either.
        RunFrames(2);
    }
    void Resume() {
        FrameLoop::ReportPause(false);
        // One resume can lead to a chain, a status request and then another that depends on its
        // answer, so it gets more frames.
        RunFrames(4);
    }
    // Gives the address on success and "failed" on failure; an empty string means that the
    // callback did not run within the two frames.
    std::string TermsAddress() {
        std::string answer;
        manager->GetTermsAndPolicyURI(
            [&](bool isSuccess, const std::string& address) { answer = isSuccess ? address : "failed"; });
        RunFrames(2);
        return answer;
    }
    /// "METHOD path body" for each.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        for (const auto& request : server.Requests())
            lines.push_back(request.method + " " + request.target + " " + request.body);
        return lines;
    }

    // Members are set up in this order and before the constructor body, so the server already has
    // its address and certificate when the body copies them into the settings.
    LoopbackServer server{LoopbackServer::Scheme::Https};
    ::Ref<QvPrivacyManager> manager = QvPrivacyManager::Instance();
};

TEST_F(Privacy, TheTermsPopupReturnsAfterTheTermsEvenWithoutABrowser) {
    std::vector<bool> results;
    QvPrivacyManager::OnFirstPopupResult.Add([&](bool isAccepted) { results.push_back(isAccepted); });
    manager->ShowFirstSystemPopup();
    EXPECT_FALSE(IsModal());
    // The popup does not open inside the call above but a moment later, hence the check before
    // this wait and the tap after it.
    RunSeconds(0.2f);
    Tap("Terms of Use");
    EXPECT_FALSE(IsModal());
    // Opening the terms closes the popup and reports false. With no browser to come back from,
    // time alone has to bring the popup back.
    RunSeconds(1.5f);
    Tap("ACCEPT");
    EXPECT_THAT(results, ElementsAre(false, true));

    // What happened before Firebase started was only counted. Starting it sends the counts as
    // events, two for the shows and two more, and sets the show counter back to zero.
    manager->Initialize({});
    QvFirebaseManager::Initialize();
    EXPECT_THAT(TakeCalls(), AllOf(Contains(R"(QvFirebaseLogEvent("terms_of_use_popup_show"))").Times(2),
                                   Contains(HasSubstr("QvFirebaseLogEvent(")).Times(4)));
    EXPECT_EQ(Record::TermsOfUsePopupShowCount.Get(), 0);
}

TEST_F(Privacy, ARefusalGoesToTheServerButNotToTheSdks) {
    server.Answer({.body = R"({"id":"u1"})"});
    AnswerConsent("Deny");

    // A refusal still creates a record on the server, with an empty idfa and targeting false,
    // while no SDK is told anything.
    ASSERT_THAT(
        Requests(),
        ElementsAre(
            R"(POST /api/user {"appId":"app","idfa":"","idfv":"device","osType":"ANDROID","targeting":false})"));
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Basic YXBwOmxpdmU=");
    EXPECT_EQ(Record::UserId.Get(), "u1");
    EXPECT_TRUE(QvPrivacyManager::IsPrivacyButtonAvailable());
    EXPECT_THAT(TakeCalls(), Not(HasLine("SetUserConsent")));
}

TEST_F(Privacy, TheAgreementIsRepeatedEveryTenSecondsUntilItHasArrived) {
    server.Answer({.status = 500});
    AnswerConsent("ACCEPT");
    QvInternetReachabilityManager::Instance();  // Its report must not start a second copy.
    std::size_t attempts = 1;
    // A 201, a page that is not JSON, an empty body and an object without an id all count as not
    // arrived. The last reply, a 200 with an id, ends the repeats.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{201, R"({"id":"no"})"},
                                               {200, "<html>"},
                                               {200, ""},
                                               {200, "{}"},
                                               {200, R"({"id":"u1"})"}}) {
        // Tested before the next reply is set, so each pass confirms that the reply before it,
        // starting with the 500, was not accepted.
        EXPECT_FALSE(Record::WasIdfaSavedOnServer);
        server.Answer(reply);
        // The two waits bracket the ten seconds: after 9.5 there must be no new request, and after
        // 10.08 there must be exactly one.
        RunSeconds(9.5f);
        EXPECT_EQ(server.Requests().size(), attempts);
        RunSeconds(0.58f);
        EXPECT_EQ(server.Requests().size(), ++attempts);
    }
    RunSeconds(11);
    EXPECT_EQ(server.Requests().size(), attempts);
    EXPECT_EQ(Record::UserId.Get(), "u1");
}

TEST_F(Privacy, AnAgreementMadeOfflineWaitsForTheNetwork) {
    server.Answer({.body = R"({"id":"u1"})"});
    Http::SetOffline(true);
    // Started while offline, so that the return of the network is a change it can report.
    QvInternetReachabilityManager::Instance();
    AnswerConsent("ACCEPT");
    Http::SetOffline(false);
    // Well short of the ten-second repeat, so the request must have been set off by the network
    // coming back.
    RunSeconds(3.2f);
    EXPECT_EQ(Record::UserId.Get(), "u1");
}

TEST_F(Privacy, NothingIsSentToAServerWithAnUntrustedCertificate) {
    Http::Settings().trustedCertificates.clear();
    server.Answer({.body = R"({"id":"u1"})"});
    AnswerConsent("ACCEPT");
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_EQ(Record::UserId.Get(), "");
}

TEST_F(Privacy, IdentifiersAreAddedOnceThereIsARecord) {
    UserSettings::Set("device.advertisingId", "ad1");
    server.Answer({.body = R"({"targeting":true,"userStatus":"ACTIVE"})"});
    // Without a user id there is nothing to ask about, so a resume sends nothing.
    Resume();
    EXPECT_THAT(Requests(), IsEmpty());

    Record::UserId = "u1";
    Resume();
    // The second resume asks for the status again but does not repeat the advertising id, which
    // was sent after the first.
    Resume();
    manager->TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, true);
    RunFrames(3);
    // The value is not known beforehand, so it is read from the record and put into the expected
    // request.
    const std::string firebaseId = Record::SavedFirebaseId;
    EXPECT_THAT(firebaseId, Not(IsEmpty()));
    EXPECT_THAT(Requests(),
                ElementsAre("GET /api/user/u1 ", R"(POST /api/user/idfa {"appId":"app","idfa":"ad1","userId":"u1"})",
                            "GET /api/user/u1 ",
                            R"(POST /api/user/firebase {"firebaseId":")" + firebaseId + R"(","userId":"u1"})"));
}

TEST_F(Privacy, TheServersTargetingFlagReachesTheSdksOnce) {
    Record::UserId = "u1";
    server.Answer({.body = R"({"targeting":false,"userStatus":"ACTIVE"})"});
    Resume();
    // Brings the same answer again, which must not reach the SDKs a second time.
    Resume();
    EXPECT_THAT(TakeCalls(), Contains("QvAdmobSetUserConsent(false)").Times(1));
    EXPECT_FALSE(Record::IsUserConsentAvailable);
    EXPECT_FALSE(IsModal());
}

TEST_F(Privacy, ABrokenStatusAnswerDeletesNothing) {
    Record::UserId = "u1";
    Record::ConsentPopupShowCount = 1;
    PlayerStore::SetInt("coins", 500);
    server.Answer({404, "{}"});
    Resume();
    // Empty bodies, HTML, cut-off JSON and valid JSON without a userStatus. None of them may be
    // read as a deleted user, because that reading wipes the store along with the coins.
    for (const char* body : {"", "<html>Sign in</html>", "null", "[]", "12", "\"ACTIVE\"", R"({"userStatus":"ACT)",
                             "{oops}", "{", "{<p>}", "{}", R"({"targeting":false})", R"({"a":[{},{}]})"}) {
        server.Answer({200, body});
        Resume();
        ASSERT_EQ(PlayerStore::GetInt("coins"), 500) << body;
    }
    EXPECT_TRUE(Record::IsUserConsentAvailable);
}

TEST_F(Privacy, AnAnswerFarLongerThanAUsersStateIsNoAnswer) {
    const auto state = [&](std::size_t padding) {
        // The spaces stand inside the object, where JSON allows them, so the two answers differ in
        // length alone. 60,000 are accepted; 64 * 1024 = 65,536 plus the text around them are too
        // many.
        server.Answer({200, R"({"userStatus": "ACTIVE")" + std::string(padding, ' ') + "}"});
        std::string heard = "nothing";
        QvPrivacyServer::GetUserState("u1", [&](const std::optional<CheckUserStateResponseMessage>& answer) {
            heard = answer ? answer->userStatus : "none";
        });
        // The transfer has to end before its answer can be delivered, and both must happen before
        // the return, as the callback writes to a local variable.
        Http::WaitForTransfers();
        Http::DeliverAnswers();
        return heard;
    };
    EXPECT_EQ(state(60'000), "ACTIVE");
    EXPECT_EQ(state(64 * 1024), "none");
}

TEST_F(Privacy, ADeletedRecordWipesTheStoreAndBlocksTheGameForGood) {
    int detections = 0;
    QvPrivacyManager::OnPersonalDataDeletingDetect.Add([&] { ++detections; });
    Record::UserId = "u1";
    Record::ConsentPopupShowCount = 1;
    PlayerStore::SetInt("coins", 500);
    // The status is compared with its case. This one is readable and is not "ACTIVE", so it counts
    // as a deleted record, unlike the broken answers above.
    server.Answer({.body = R"({"targeting":true,"userStatus":"active"})"});
    Resume();
    EXPECT_FALSE(PlayerStore::HasKey("coins"));
    EXPECT_FALSE(Record::ConsentPopupShowCount.Exists());
    // The user id survives the wipe that removes the coins and the popup counter.
    EXPECT_EQ(Record::UserId.Get(), "u1");

    // Offline no answer can arrive, so the second detection has to come from what the first one
    // stored.
    Http::SetOffline(true);
    Resume();
    EXPECT_EQ(detections, 2);
    EXPECT_THAT(phone->GetScreen().Texts(), Contains("Data removal"));
    // With no button on the screen, there is nothing to tap that would lead back into the game.
    EXPECT_THAT(ButtonLabels(), IsEmpty());
}

TEST_F(Privacy, TheTermsAddressCarriesTheServersToken) {
    // Without a user id the plain address is returned and no token is requested, which is why the
    // list below has two requests for three calls.
    EXPECT_EQ(TermsAddress(), "https://terms.invalid/t");
    Record::UserId = "u1";
    server.Answer({.body = "tok"});
    EXPECT_EQ(TermsAddress(), "https://terms.invalid/t?token=tok");
    Application::SetDevelopment(true);
    EXPECT_EQ(TermsAddress(), "https://terms.invalid/t?token=tok&dev=true");
    ASSERT_THAT(Requests(), ElementsAre("GET /api/user/token/u1 ", _));
    EXPECT_EQ(server.Requests()[1].Header("Authorization"), "Basic YXBwOmRldg==");
    EXPECT_EQ(server.Requests()[1].Header("Content-Type"), "(absent)");

    // A token this late ends in failure and not in an address without one. The token must not
    // appear in the log either.
    server.Answer({.body = "late", .delay = 10s});
    EXPECT_EQ(TermsAddress(), "failed");
    EXPECT_THAT(logged, Not(HasLine("tok")));
}

TEST_F(Privacy, OneLocationRequestAnswersAllWhoWait) {
    int agePopups = 0;
    std::vector<bool> answers;
    QvPrivacyManager::OnNeedAgePopupShow.Add([&] { ++agePopups; });
    PhoneSwitches::Set("region", "elsewhere");
    manager->CheckShowingPopup();
    // Asked before any frame has run, so the manager's own request is still open and this caller
    // joins it. One answer then serves both: false here and the age popup there.
    QvEeaLocationManager::RequestIsEeaLocation([&](bool isInEea) { answers.push_back(isInEea); });
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(QvEEALocationManagerRequestLocation("", 2, proxy))"));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(agePopups, 1);
    EXPECT_FALSE(Record::IsLastPositionInEurope);
}

TEST_F(Privacy, ACounterThatASaveHasTakenToABillionSendsAFewEventsAndIsCleared) {
    // One event per count would mean a billion calls, so no more than UnsentEventsKept go out for
    // each name. The count of 2 lies below that limit and is sent in full.
    PlayerStore::SetInt("consent_popup_show", 1'000'000'000);
    PlayerStore::SetInt("terms_of_use_popup_accept", std::numeric_limits<int>::max());
    PlayerStore::SetInt("consent_popup_deny", 2);
    TakeCalls();
    QvFirebaseManager::OnInitialize();
    const std::vector<std::string> taken = TakeCalls();
    const auto sent = [&](const std::string& name) {
        return std::ranges::count_if(taken, [&](const std::string& call) { return call.find(name) != call.npos; });
    };
    // The quotes belong to the search, so a longer event name that merely contains this one is not
    // counted.
    EXPECT_EQ(sent("\"consent_popup_show\""), Record::UnsentEventsKept);
    EXPECT_EQ(sent("\"terms_of_use_popup_accept\""), Record::UnsentEventsKept);
    EXPECT_EQ(sent("\"consent_popup_deny\""), 2);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(PlayerStore::GetInt("consent_popup_show", -1), 0);
    EXPECT_EQ(PlayerStore::GetInt("terms_of_use_popup_accept", -1), 0);
}
