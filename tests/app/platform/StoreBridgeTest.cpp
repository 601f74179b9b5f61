/*
 * Drives the store through its public calls and checks what the game hears, what the ledger in
 * phone-purchases.json holds, and what is posted to a local HTTPS server. The fixture requests
 * products and turns store callbacks into lines of text, which tests take in order of arrival. To
 * reach the harder cases, tests move the clock, restart the phone, rewrite the ledger or make file
 * access fail, and then ask for subscriptions by date or by ID. A renewing plan is one order whose
 * later periods are counted from its dates, so many checks compare the periods with one another.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "app/support/PhoneTest.h"
#include "engine/core/Text.h"
#include "engine/host/Device.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "phone/PhoneSwitches.h"
#include "phone/services/StoreLedger.h"
#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/store/QvNetworkHelper.h"
#include "platform/store/QvStoreManager.h"
#include "platform/store/QvStoreSettings.h"
#include "support/LoopbackServer.h"

using namespace testing;
using namespace std::chrono_literals;

class StoreBridge : public PhoneTest {
protected:
    using Store = QvStoreManager;
    // In seconds, the unit that clock.Advance() takes.
    static constexpr double Day = 86'400;

    // The unknown ID is there so that a refused product is at hand. Each test starts with this
    // request made but not yet answered; the answers come once frames run.
    StoreBridge() {
        Store::RequestProducts({noAds, week, "unknown"});
        Store::OnPurchaseSuccessful.Add([this](const PurchaseCallbackInfo& info) {
            heard.push_back(EnumName(info.transactionState) + " " + info.productID);
        });
        Store::OnPurchaseFailed.Add([this](const std::string& id, const std::string& reward) {
            heard.push_back("failed " + id + " " + reward);
        });
        Store::OnRestoreComplete.Add([this](bool isSuccess) { heard.push_back("restore " + ToText(isSuccess)); });
    }

    // The reward is empty, so a failure is heard as "failed <id> " with a trailing space. The tap
    // needs an open dialog: a purchase that is refused without one, such as that of an unknown
    // product, has to call PurchaseProduct() directly.
    void Buy(const std::string& productId) {
        Store::PurchaseProduct(productId, "");
        Tap("Buy");
    }
    // Runs two frames so that waiting callbacks arrive, then hands over the lines and leaves the
    // list empty. Each call therefore returns only what came since the one before.
    std::vector<std::string> Heard() {
        RunFrames(2);
        return std::exchange(heard, {});
    }
    void UseServer(const LoopbackServer& server) {
        Http::Settings().trustedCertificates = server.Certificate();
        UserSettings::Set("store.purchaseEventHost", server.Address().substr(std::strlen("https://")));
    }

    const std::string noAds = std::string(Application::Identifier()) + ".iap.noads";
    const std::string week = QvStoreSettings::SubscriptionStoreItemsIDs().at(0);
    std::vector<std::string> heard;
};

TEST_F(StoreBridge, ProductsAreDescribedAfterTheRequestHasReturned) {
    std::vector<bool> validity;
    // Added after the constructor's request, this listener still hears all three answers, in the
    // order requested: noAds and week are valid, "unknown" is not.
    Store::OnReceiveProduct.Add([&](const std::string&, bool isValid) { validity.push_back(isValid); });
    RunFrames();
    EXPECT_THAT(validity, ElementsAre(true, true, false));
    EXPECT_EQ(Store::LocalizedPriceProduct(noAds), "$" + Store::RealPriceProduct(noAds));
    EXPECT_EQ(Store::LocalizedPriceProduct("unknown"), "");
    EXPECT_THAT(TakeCalls(), Contains(HasSubstr("RegisterCallbacks")).Times(1));
}

// Six calls give six lines. The unknown product fails without a dialog, Cancel fails with its
// reward, the second Buy of an owned product is heard as RePurchased, and the failing store
// refuses both the plan and the restore.
TEST_F(StoreBridge, EveryPurchaseIsAnsweredExactlyOnce) {
    Store::PurchaseProduct("unknown", "r1");
    Store::PurchaseProduct(noAds, "r2");
    Tap("Cancel");
    Buy(noAds);
    Buy(noAds);
    PhoneSwitches::Set("store", "fail");
    Store::PurchaseProduct(week, "r3");
    Store::RestorePurchases();
    EXPECT_THAT(Heard(), ElementsAre("failed unknown r1", "failed " + noAds + " r2", "Purchased " + noAds,
                                     "RePurchased " + noAds, "failed " + week + " r3", "restore False"));
    // A dialog still open here would mean a purchase left without its answer.
    EXPECT_FALSE(IsModal());
}

TEST_F(StoreBridge, WhatAPurchaseGrantsIsOnDiskAtOnce) {
    PlayerStore::Open(folder.Path());
    // Stands for the game granting goods. The file is read straight after the tap, so the save has
    // to come from the purchase itself and not from a later call in the test.
    Store::OnPurchaseSuccessful.Add([] { PlayerStore::SetInt("coins", 4321); });
    Buy(noAds);
    EXPECT_THAT(AtomicFile::Read(folder.Path() / "prefs.json"), Optional(HasSubstr("4321")));
    EXPECT_TRUE(StoreLedger::Load().Owns(noAds));
    PlayerStore::Close();
}

// The store hands a pending purchase over at every start (shop-crash.drive and the pays campaign try that) until the
// game says that a save holds it.
TEST_F(StoreBridge, APurchaseStaysPendingUntilTheGameAcknowledgesIt) {
    std::vector<std::string> data;
    Store::OnPurchaseSuccessful.Add(
        [&](const PurchaseCallbackInfo& info) { data.push_back(info.dataAndroid.purchaseDataJson); });
    Buy(week);
    Buy(noAds);
    RunFrames(3);
    // Loads the ledger anew on each call, so the checks see what was written to disk and not a
    // copy held in memory.
    const auto pending = [] { return StoreLedger::Load().Pending(); };
    ASSERT_THAT(pending(), SizeIs(2));
    const std::string plan = pending()[0].orderID, item = pending()[1].orderID;
    // Orders are pending in the order they were bought, so the plan is first. The data the
    // callback carried must equal what the ledger builds from the product and order ID.
    EXPECT_THAT(data, ElementsAre(StoreLedger::PurchaseData(week, plan), StoreLedger::PurchaseData(noAds, item)));
    EXPECT_NE(plan, item);

    EXPECT_TRUE(Store::AcknowledgePurchase(plan));
    // Acknowledging twice, or giving an ID that was never sold, also succeeds: in both cases
    // nothing is pending under that ID.
    EXPECT_TRUE(Store::AcknowledgePurchase(plan));
    EXPECT_TRUE(Store::AcknowledgePurchase("never sold"));
    // A store that cannot write it down says so, and goes on handing the order over.
    Door::SetStrike({.at = 1, .isFromThenOn = true, .fault = Door::Fault::NoSpace, .only = "phone-"});
    EXPECT_FALSE(Store::AcknowledgePurchase(item));
    Door::ClearStrike();
    ASSERT_THAT(pending(), SizeIs(1));
    EXPECT_EQ(pending()[0].orderID, item);
    EXPECT_TRUE(Store::AcknowledgePurchase(item));
    EXPECT_THAT(pending(), IsEmpty());
    // Acknowledging ends only the handing over. What was bought stays owned.
    EXPECT_TRUE(StoreLedger::Load().Owns(noAds));
    EXPECT_TRUE(StoreLedger::Load().Owns(week));
}

TEST_F(StoreBridge, WhatCannotBeWrittenDownIsNotCharged) {
    // Nothing has created this folder, so the ledger cannot be saved there and the sale must fail.
    // The restore, made once the real folder is back, succeeds but brings back nothing, which
    // shows that no ownership was recorded.
    Application::SetUserFolder(folder.Path() / "gone");
    Buy(noAds);
    Application::SetUserFolder(folder.Path());
    EXPECT_THAT(Heard(), ElementsAre("failed " + noAds + " "));
    Store::RestorePurchases();
    EXPECT_THAT(Heard(), ElementsAre("restore True"));
}

TEST_F(StoreBridge, RestoringBringsBackAllButConsumables) {
    Store::SetConsumableProducts({noAds});
    Buy(noAds);
    Buy(week);
    // Drops the two purchase lines, so that the next check sees only what the restore brings: the
    // plan, but not noAds, which now counts as consumable.
    Heard();
    Store::RestorePurchases();
    EXPECT_THAT(Heard(), ElementsAre("Restored " + week, "restore True"));
}

TEST_F(StoreBridge, ASubscriptionRenewsUntilItIsCancelled) {
    // With no subscription yet, the last one is an empty result with the least date as its end,
    // and the trial is still open. One purchase uses the trial up.
    EXPECT_EQ(Store::LastSubscription().expirationDate, DateTime::MinValue());
    EXPECT_TRUE(Store::IsSubscriptionTrial(week));
    Buy(week);
    const SubscriptionResult first = Store::SubscriptionForDate(DateTime::UtcNow());
    EXPECT_EQ(first.productID, week);
    EXPECT_EQ(first.expirationDate, DateTime::Of({2026, 1, 8, 12}));
    EXPECT_EQ(Store::SubscriptionForDate(first.purchaseDate).subscriptionID, first.subscriptionID);
    // A day before now, a moment may still be the game's now, whose clock may differ from the store's.
    EXPECT_EQ(Store::SubscriptionForDate(first.purchaseDate.AddDays(-1).AddSeconds(-1)).productID, "");
    EXPECT_FALSE(Store::IsSubscriptionTrial(week));

    // Bought on 1 January at 12:00, the first period ends on the 8th. Fifteen days on, the plan is
    // in its third period, which runs from the 15th to the 22nd.
    clock.Advance(15 * Day);
    RestartPhone();
    const SubscriptionResult third = Store::LastSubscription();
    EXPECT_EQ(third.purchaseDate, first.purchaseDate.AddDays(14));
    // The moment one period ends belongs to the next: 8 January at 12:00 falls in the second
    // period, which has an ID of its own.
    EXPECT_THAT(Store::SubscriptionForDate(first.expirationDate).subscriptionID,
                Not(AnyOf("", first.subscriptionID, third.subscriptionID)));
    EXPECT_EQ(Store::SubscriptionForID(first.subscriptionID).purchaseDate, first.purchaseDate);

    // Cancelling stops the renewal but leaves the period already paid for. The plan still runs on
    // the 16th and is gone on the 23rd, though it remains the last subscription.
    PhoneSwitches::Set("subscription", "cancel");
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).subscriptionID, third.subscriptionID);
    clock.Advance(7 * Day);
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, "");
    EXPECT_EQ(Store::LastSubscription().subscriptionID, third.subscriptionID);
}

TEST_F(StoreBridge, RenewalsAreCountedSoThatNoClockJumpCostsAnything) {
    constexpr double Week = 7 * Day;
    Buy(week);
    const SubscriptionResult first = Store::LastSubscription();
    // 7,500 years of 365.25 days are 2,739,375 days: 391,339 whole weeks and two days. The current
    // period must come from counting weeks, since writing down each renewal would break the limit
    // of 1,000 bytes checked below.
    clock.Advance(7'500 * 365.25 * Day);
    const DateTime far = DateTime::UtcNow();
    RestartPhone();

    const SubscriptionResult now = Store::SubscriptionForDate(DateTime::UtcNow());
    EXPECT_EQ(Store::LastSubscription().subscriptionID, now.subscriptionID);
    EXPECT_LE(now.purchaseDate, DateTime::UtcNow());
    EXPECT_EQ((now.expirationDate - now.purchaseDate).TotalSeconds(), Week);
    EXPECT_EQ(std::fmod((now.purchaseDate - first.purchaseDate).TotalSeconds(), Week), 0);
    const SubscriptionResult second = Store::SubscriptionForDate(first.expirationDate);
    EXPECT_EQ(second.purchaseDate, first.expirationDate);
    for (const SubscriptionResult& period : {first, second, now}) {
        EXPECT_EQ(Store::SubscriptionForID(period.subscriptionID).purchaseDate, period.purchaseDate);
    }
    // The bare ID names the first period. A renewal number of 0 must not become a second name for
    // it.
    EXPECT_EQ(Store::SubscriptionForID(first.subscriptionID + ".0").productID, "");
    EXPECT_LT(AtomicFile::Read(folder.Path() / "phone-purchases.json")->size(), 1000u);

    // To the first day of the calendar, where the plan still runs, and back.
    clock.Advance(-10'000 * 365.25 * Day);
    RestartPhone();
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).subscriptionID, now.subscriptionID);
    EXPECT_EQ(Store::LastSubscription().subscriptionID, now.subscriptionID);

    // The jump back stopped at the calendar's first day, so the way forward is measured from the
    // present clock and not taken as 10,000 years. With the extra day, the time is about three
    // days into the same weekly period, and expiring it cuts its end to this moment.
    clock.Advance((far - DateTime::UtcNow()).TotalSeconds() + Day);
    PhoneSwitches::Set("subscription", "expire");
    const SubscriptionResult cut = Store::LastSubscription();
    EXPECT_EQ(cut.subscriptionID, now.subscriptionID);
    EXPECT_NEAR((DateTime::UtcNow() - cut.expirationDate).TotalSeconds(), 0, 1);
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, "");
    EXPECT_EQ(Store::SubscriptionForID(now.subscriptionID).expirationDate, cut.expirationDate);
    // One second before the current period lies the previous one, which began seven days earlier
    // and is not changed by the cut.
    EXPECT_EQ(Store::SubscriptionForDate(now.purchaseDate.AddSeconds(-1)).purchaseDate, now.purchaseDate.AddDays(-7));
}

TEST_F(StoreBridge, ALedgerThatListsEachRenewalStillLoads) {
    const std::int64_t start = 1'767'268'800;  // When the clock starts.
    std::string orders;
    for (int period = 0; period < 3; ++period) {
        // Builds three orders end to end, each 604,800 seconds or one week long, starting on 1, 8
        // and 15 January at 12:00. Only the last has "renews" set, so counting goes on from that
        // one.
        orders += fmt::format(R"({}{{"productID": "{}", "orderID": "order-{}-{}", "purchaseDate": {}, )"
                              R"("expirationDate": {}, "renews": {}}})",
                              period ? ", " : "", week, start + period * 604'800, period + 1, start + period * 604'800,
                              start + (period + 1) * 604'800, period == 2);
    }
    ASSERT_FALSE(AtomicFile::Write(folder.Path() / "phone-purchases.json",
                                   fmt::format(R"({{"owned": ["{}"], "orders": [{}]}})", noAds, orders)));
    // Four weeks on, it is 29 January at 12:00. The third order began on the 15th, so two renewals
    // have followed it, and the current period's ID is that order's with ".2" added.
    clock.Advance(4 * 7 * Day);
    RestartPhone();

    EXPECT_EQ(Store::SubscriptionForID(fmt::format("order-{}-2", start + 604'800)).purchaseDate,
              DateTime::Of({2026, 1, 8, 12}));
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::Of({2026, 1, 16})).subscriptionID,
              fmt::format("order-{}-3", start + 2 * 604'800));
    const SubscriptionResult now = Store::SubscriptionForDate(DateTime::UtcNow());
    EXPECT_EQ(now.subscriptionID, fmt::format("order-{}-3.2", start + 2 * 604'800));
    EXPECT_EQ(now.purchaseDate, DateTime::Of({2026, 1, 29, 12}));
    EXPECT_TRUE(StoreLedger::Load().Owns(noAds));
}

// A clock set back, by a minute or by years, leaves the plan's start ahead of now: it runs until its end all the same.
TEST_F(StoreBridge, APlanHoldsNowWhenNowIsBeforeItsEndWhateverItsStart) {
    Buy(week);
    const SubscriptionResult bought = Store::LastSubscription();
    // Each round sets the clock back and then forward by the same amount, so the rounds do not add
    // up. The furthest is 400 days before the purchase.
    for (const double back : {60.0, 3'600.0, Day, 400 * Day}) {
        clock.Advance(-back);
        RestartPhone();
        EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).subscriptionID, bought.subscriptionID) << back;
        EXPECT_TRUE(StoreLedger::Load().Owns(week)) << back;
        // What the game had been paid up to, before the clock went back, is not the plan's.
        EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow().AddDays(-2)).productID, "") << back;
        clock.Advance(back);
    }
    // The clock is at the time of purchase again. A cancelled plan ends after its seven days, so
    // eight days later it is neither current nor owned.
    PhoneSwitches::Set("subscription", "cancel");
    RunFrames();
    clock.Advance(8 * Day);
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, "");
    EXPECT_FALSE(StoreLedger::Load().Owns(week));
}

// Counts that no ledger of ours writes are brought within the calendar, or the order refused, as the file is read.
TEST_F(StoreBridge, CountsAndDatesInTheLedgerCannotOverflow) {
    const std::int64_t start = 1'767'268'800;
    const auto order = [&](std::int64_t from, std::int64_t to, std::string_view renewals, bool renews) {
        return fmt::format(R"({{"productID": "{}", "orderID": "order-{}", "purchaseDate": {}, "expirationDate": {}, )"
                           R"("renews": {}, "renewals": {}}})",
                           week, from, from, to, renews, renewals);
    };
    // The first order claims 2^62 renewals, whose length in seconds does not fit 64 bits. The
    // second has minus five. The third has dates whose difference does not fit, and the fourth
    // ends before it starts. The fourth also shares the first one's ID, so the checks below make
    // sure that the last subscription found has its end after its start.
    ASSERT_FALSE(AtomicFile::Write(
        folder.Path() / "phone-purchases.json",
        fmt::format(R"({{"orders": [{}, {}, {}, {}], "purchaseCount": 9223372036854775806}})",
                    order(start, start + 604'800, "4611686018427387904", true), order(start - 1, start, "-5", false),
                    order(-9'000'000'000'000'000'000, 9'000'000'000'000'000'000, "1", false),
                    order(start, start - 1, "0", false))));
    RestartPhone();
    const SubscriptionResult last = Store::LastSubscription();
    EXPECT_EQ(last.productID, week);
    EXPECT_GT(last.expirationDate, last.purchaseDate);
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).subscriptionID, fmt::format("order-{}", start));
    EXPECT_EQ(Store::SubscriptionForID(fmt::format("order-{}.4611686018427387904", start)).productID, "");
    // Minus five renewals count as none, so this order still ends at the expiry written in it,
    // which is the start of the first order.
    EXPECT_EQ(Store::SubscriptionForID(fmt::format("order-{}", start - 1)).expirationDate,
              DateTime::UnixEpoch().AddSeconds(static_cast<double>(start)));
    EXPECT_EQ(Store::SubscriptionForID("order--9000000000000000000").productID, "");
    StoreLedger ledger = StoreLedger::Load();
    // The stored count is one below the greatest signed 64-bit number. This charge takes that last
    // number, the next has none left and is refused, and the ledger on disk shows just the one
    // pending order.
    const auto purchase = ledger.Charge(noAds, 0, true);
    ASSERT_TRUE(purchase);
    EXPECT_THAT(purchase->orderID, EndsWith("-9223372036854775807"));
    EXPECT_FALSE(ledger.Charge(noAds, 0, true)) << "a second order of that number would be taken for the first";
    EXPECT_THAT(StoreLedger::Load().Pending(), SizeIs(1));
}

TEST_F(StoreBridge, AnExpiredPlanCanBeBoughtAgain) {
    Buy(week);
    PhoneSwitches::Set("subscription", "expire");
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, "");
    Buy(week);
    // The second line says Purchased and not RePurchased, because a plan that has expired is no
    // longer owned.
    EXPECT_THAT(Heard(), ElementsAre("Purchased " + week, "Purchased " + week));
    EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, week);
}

TEST_F(StoreBridge, OnlySubscriptionsAreReportedToOurServer) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    UseServer(server);
    // Set after the phone has started, this does not reach the report: idfa is empty in the body
    // below.
    UserSettings::Set("device.advertisingId", "comes too late");
    Store::SendSubscriptionPurchaseEvent(noAds, "", true);
    // The quotation mark has to come out escaped, or the hand-checked body would not be valid
    // JSON. The noAds call before it sends nothing, so this is the only request.
    Store::SendSubscriptionPurchaseEvent(week, "a\"b", true);
    RunFrames(3);

    ASSERT_THAT(server.Requests(), SizeIs(1));
    const LoopbackServer::Request request = server.Requests()[0];
    EXPECT_EQ(request.method + " " + request.target, "POST /stable/ios-client-data");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept"), "text/json");
    EXPECT_EQ(request.Header("Transfer-Encoding"), "(absent)");
    EXPECT_EQ(
        request.body,
        fmt::format(
            R"({{"appsFlyerId":"{}","idfa":"","priceValue":"{}","currency":"USD","countryCode":"","osVersion":"{}",)"
            R"("appVersion":"{}","appId":"","productId":"{}","receiptData":"","transactionId":"a\"b","onStart":true}})",
            QvAppsflyerManager::QvAppsFlyerGetAppsFlyerUID(), Store::RealPriceProduct(week), Device::KernelRelease(),
            Application::Version(), week));
    EXPECT_EQ(Scene::Find("QvNetworkHelper"), nullptr);
}

TEST_F(StoreBridge, ANativePurchaseIsReportedOnceItsProductIsKnown) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    UseServer(server);
    const std::string month = QvStoreSettings::SubscriptionStoreItemsIDs().at(1);
    // The fixture did not request this product. The game hears of the purchase at once, but the
    // report waits until the product is known. Naming it twice in one request must still send the
    // report once.
    Store::PurchaseSuccessful({month, "", "t1", QvTransactionState::Purchased});
    EXPECT_THAT(Heard(), ElementsAre("Purchased " + month));
    EXPECT_THAT(server.Requests(), IsEmpty());
    Store::RequestProducts({month, month});
    RunFrames(3);
    EXPECT_THAT(server.Requests(),
                ElementsAre(Field(&LoopbackServer::Request::body, EndsWith(R"("t1","onStart":false})"))));
}

TEST_F(StoreBridge, AReportSucceedsOnlyWithStatus200FromATrustedServerAndIsNeverRepeated) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    std::vector<bool> results;
    const auto report = [&](LoopbackServer::Reply reply) {
        // Each call makes a new sender and then runs for 15 seconds, longer than the slowest reply
        // below, so that a repeated request would show up in the server's count.
        server.Answer(std::move(reply));
        Scene::Create("Sender").AddComponent<QvNetworkHelper>().SendSubscriptionPurchaseEvent(
            {}, [&](bool isSuccess) { results.push_back(isSuccess); });
        RunSeconds(15);
    };
    report({200});  // No host is set yet.
    UseServer(server);
    for (const int status : {200, 204, 500}) report({status});
    Http::Settings().requestTimeout = 0.5f;
    report({.delay = 10s});
    Http::Settings().trustedCertificates.clear();
    report({200});
    // Only the reply with status 200 succeeds; 204 does not, nor does a reply that takes 10
    // seconds against a timeout of 0.5. Six reports make four requests, since nothing is sent
    // without a host, and without the certificate the connection fails before a request is made.
    EXPECT_THAT(results, ElementsAre(false, true, false, false, false, false));
    EXPECT_THAT(server.Requests(), SizeIs(4));
}

// The ledger stands for the store's own servers: one failed read or one changed byte must not lose what was paid for.
TEST_F(StoreBridge, APaidPlanOutlastsALedgerThatCannotBeReadOrIsDamaged) {
    Buy(week);
    Buy(noAds);
    const std::filesystem::path ledger = folder.Path() / "phone-purchases.json";
    std::stringstream written;
    written << std::ifstream(ledger).rdbuf();
    enum class Damage { NumberBeyondItsField, Unreadable, CutShort };
    // Only the first round writes from the saved copy; the later ones work on whatever the file
    // holds by then. The temporary streams close at the end of their statement, so the damage is
    // on disk before the phone restarts.
    for (const Damage damage : {Damage::NumberBeyondItsField, Damage::Unreadable, Damage::CutShort}) {
        if (damage == Damage::NumberBeyondItsField) {
            // Cast to the field's integer, this one was undefined, and in practice the least date of all.
            std::ofstream(ledger) << std::regex_replace(written.str(), std::regex(R"("purchaseDate": *[0-9]+)"),
                                                        R"("purchaseDate": 1e308)");
        } else if (damage == Damage::Unreadable) {
            Door::SetStrike(
                {.at = 1, .fault = Door::Fault::InputOutput, .countsReads = true, .only = "phone-purchases"});
        } else {
            std::ofstream(ledger, std::ios::app) << "}";
        }
        RestartPhone();
        Door::ClearStrike();
        EXPECT_EQ(Store::SubscriptionForDate(DateTime::UtcNow()).productID, week) << static_cast<int>(damage);
    }
}

// The ledger writes only what it reads back as it was written, and numbers each order as no other.
TEST_F(StoreBridge, APlanAtTheCalendarsEndIsNeitherLostNorChargedWithoutGoods) {
    const std::string month = QvStoreSettings::SubscriptionStoreItemsIDs().at(1);
    Store::RequestProducts({month});
    const auto advanceTo = [&](DateTime moment) { clock.Advance((moment - DateTime::UtcNow()).TotalSeconds()); };
    // Bought in the calendar's last fortnight, a week's plan renews into its end, and stops there.
    advanceTo(DateTime::Of({9999, 12, 20}));
    Buy(week);
    // The first week ends on 27 December. The second would run to 3 January 10000, so it is cut at
    // 31 December, 23:59:59.
    advanceTo(DateTime::Of({9999, 12, 31, 23}));
    // One whose first period would end past it is not sold at all.
    Buy(month);
    EXPECT_THAT(Heard(), ElementsAre("Purchased " + week, "failed " + month + " "));
    EXPECT_THAT(StoreLedger::Load().Pending(), SizeIs(1));
    // The first round checks the plan as sold, the second after a restart has read it back from
    // the ledger.
    for (int start = 0; start < 2; ++start) {
        const SubscriptionResult now = Store::SubscriptionForDate(DateTime::UtcNow());
        EXPECT_EQ(now.productID, week) << start;
        // Dates this far out come through a double, to within a millisecond.
        EXPECT_NEAR((now.purchaseDate - DateTime::Of({9999, 12, 27})).TotalSeconds(), 0, 1e-3) << start;
        EXPECT_NEAR((now.expirationDate - DateTime::Of({9999, 12, 31, 23, 59, 59})).TotalSeconds(), 0, 1e-3) << start;
        RestartPhone();
    }
    EXPECT_FALSE(StoreLedger::Load().HasEverSubscribed(month));
}

TEST_F(StoreBridge, NoOrderIdComesTwice) {
    const std::int64_t now = 1'767'268'800;
    // As an older ledger could write: a plan past the calendar, which is dropped as it is read.
    ASSERT_FALSE(AtomicFile::Write(
        folder.Path() / "phone-purchases.json",
        fmt::format(R"({{"orders": [{{"productID": "{}", "orderID": "order-{}-1", "purchaseDate": {}, )"
                    R"("expirationDate": 253402300800}}], "purchaseCount": 1}})",
                    week, now, now)));
    StoreLedger ledger = StoreLedger::Load();
    // The dropped order's ID still counts as used. The loop does not move the clock, so the time
    // within an ID may repeat and the running number has to tell orders apart. The stored
    // purchaseCount must therefore outlive the order that is dropped.
    std::set<std::string> ids{fmt::format("order-{}-1", now)};
    for (const auto& [product, days] : {std::pair(week, 7), {week, 7}, {noAds, 0}}) {
        const auto purchase = ledger.Charge(product, days, false);
        ASSERT_TRUE(purchase);
        EXPECT_TRUE(ids.insert(purchase->orderID).second) << purchase->orderID;
        // The same plan is charged twice, so it is ended after each charge to let it be sold
        // again.
        ledger.EndSubscriptions(true);
    }
}
