/*
 * Draws the debug pages for two attribution SDKs and for Facebook, with rows that start the SDK
 * and send sample events and purchases with fixed values. Nothing is kept between passes: each
 * OnGUI draws the rows, acts on a press at once and asks the managers again for what it shows. The
 * Facebook page also requests the user's data when it starts, and its labels show whatever the
 * manager holds at that moment.
 */
#include "platform/testing/AnalyticsTestScreens.h"

#include "platform/analytics/QvAppsflyerManager.h"
#include "platform/analytics/QvAppsflyerSettings.h"
#include "platform/analytics/QvFacebookManager.h"
#include "platform/analytics/QvFacebookSettings.h"
#include "platform/analytics/QvTenjinManager.h"
#include "platform/analytics/QvTenjinSettings.h"

REGISTER(TestAppsflyer)
REGISTER(TestTenjin)
REGISTER(TestFacebook)

constexpr const char* ProductId = "com.some.id";

void TestAppsflyer::OnGUI() {
    using Names = QvAppsflyerEvents;
    Row(0.21f, "APP ID = " + QvAppsflyerSettings::AppID());
    KeyRow(0.29f, "DEV KEY = ", QvAppsflyerSettings::DevKey());
    if (Row(0.45f, "Initialize ")) QvAppsflyerManager::Initialize();
    if (Row(0.61f, "Send Event = TEST")) QvAppsflyerManager::LogEvent("TEST", "080");
    if (Row(0.69f, "Send Purchase = 0.66$")) {
        QvAppsflyerManager::LogRichEvent(Names::PURCHASE, {{Names::CONTENT_ID, ProductId},
                                                           {Names::CURRENCY, "USD"},
                                                           {Names::REVENUE, "0.99"},
                                                           {Names::QUANTITY, "1"}});
    }
}

void TestTenjin::OnGUI() {
    KeyRow(0.21f, "API KEY = ", QvTenjinSettings::ApiKey());
    if (Row(0.29f, "Initialize ")) QvTenjinManager::Initialize();
    if (Row(0.61f, "Send Event = TEST")) QvTenjinManager::LogEvent("TEST", "054");
    // The price is passed as text here, while the quantity is a number.
    if (Row(0.69f, "Send Purchase = 0.54$"))
        QvTenjinManager::LogPurchase(ProductId, "USD", 1, "0.54", "0000000000000000", "", "");
}

void TestFacebook::Start() {
    // A page opened while logged out requests nothing here; a login made on the page itself goes
    // through LoginWithGetData instead.
    if (!QvFacebookManager::IsLogin()) return;
    QvFacebookManager::GetUserProfile();
    QvFacebookManager::GetUserEmail();
    QvFacebookManager::GetUserFriends();
}

void TestFacebook::OnGUI() {
    KeyRow(0.05f, "KEY = ", QvFacebookSettings::AppID());
    if (Row(0.21f, "Initialize ")) QvFacebookManager::Initialize();
    if (Row(0.37f, "Send Event = TEST")) QvFacebookManager::LogEvent("TEST", 0, {{"Value", "545"}});
    if (Row(0.45f, "Send Purchase = 0.66$")) QvFacebookManager::LogPurchase(0.66, "USD", {{"ID", ProductId}});
    // Read on every pass, so the label follows the manager's state and not the press of a button.
    Label(0.53f, QvFacebookManager::IsLogin() ? "Facebook Login !!!" : "Facebook Logout!!!");
    if (Row(0.61f, "Facebook Login")) QvFacebookManager::LoginWithGetData();
    if (Row(0.69f, "Facebook Logout")) QvFacebookManager::Logout();

    // An empty profile stands in while there is none, so the labels below need no check of their
    // own.
    const UserProfile profile = QvFacebookManager::CurrentUserProfile().value_or(UserProfile());
    Label(0.77f, profile.name);
    Label(0.85f, QvFacebookManager::CurrentUserEmail());
    Label(0.93f, profile.id);
}
