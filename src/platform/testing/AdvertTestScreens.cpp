/*
 * Draws a page of debug rows for each advert SDK and passes the presses on to that SDK's manager.
 * Drawing and input are one step: a Row call draws its button and tells whether it was pressed, so
 * the action runs in the same pass. Settings and availability are asked anew each time, so the
 * flags follow the managers without being stored here. Only the banner page keeps state of its
 * own.
 */
#include "platform/testing/AdvertTestScreens.h"

#include "platform/adverts/QvAdmobManager.h"
#include "platform/adverts/QvAdmobSettings.h"
#include "platform/adverts/QvIronSourceManager.h"
#include "platform/adverts/QvIronSourceSettings.h"
#include "platform/adverts/QvTapdaqManager.h"
#include "platform/adverts/QvTapdaqSettings.h"
#include "platform/adverts/QvTapjoyManager.h"
#include "platform/adverts/QvTapjoySettings.h"

REGISTER(TestAdmob)
REGISTER(TestIronSource)
REGISTER(TestTapdaq)
REGISTER(TestTapjoy)

void TestAdmob::OnGUI() {
    KeyRow(0.29f, "KEY = ", QvAdmobSettings::AppKey());
    Row(0.37f, "UNIT = " + QvAdmobSettings::UnitID());
    if (Row(0.45f, "Initialize ")) QvAdmobManager::Initialize();
    FlagRow(0.53f, "Banner Load == ", QvAdmobManager::IsBannerAvailable());
    // The caption is picked before the press is handled, so it changes on the next pass.
    if (Row(0.61f, bannerButtonShow ? "Hide Banner" : "Show Banner")) {
        // Flipped first, because the new value picks the call: from false, a press gives true and
        // ShowBanner, and the next gives false and HideBanner.
        bannerButtonShow = !bannerButtonShow;
        bannerButtonShow ? QvAdmobManager::ShowBanner() : QvAdmobManager::HideBanner();
    }
}

void TestIronSource::OnGUI() {
    KeyRow(0.05f, "KEY = ", QvIronSourceSettings::AppKey());
    if (Row(0.13f, "Initialize ")) QvIronSourceManager::Initialize();
    FlagRow(0.21f, "Interstitial Avalaible == ", QvIronSourceManager::IsInterstitialAvailable());
    // The request goes out whatever the flag above shows.
    if (Row(0.29f, "Show Interstitial")) QvIronSourceManager::ShowInterstitial();
    FlagRow(0.37f, "Video Avalaible == ", QvIronSourceManager::IsVideoAvailable());
    if (Row(0.45f, "Show Video")) QvIronSourceManager::ShowVideo();
    Row(0.53f, "Version == " + QvIronSourceManager::GetVersion());
}

void TestTapdaq::OnGUI() {
    Row(0.05f, "AppID = " + QvTapdaqSettings::AppID());
    KeyRow(0.13f, "ClientKey = ", QvTapdaqSettings::ClientKey());
    Row(0.21f, "Placement Tag = " + QvTapdaqSettings::PlacementTag());
    if (Row(0.29f, "Initialize ")) QvTapdaqManager::Initialize();
    FlagRow(0.37f, "Interstitial Avalaible == ", QvTapdaqManager::IsInterstitialAvailable());
    if (Row(0.45f, "Show Interstitial")) QvTapdaqManager::ShowInterstitial();
}

void TestTapjoy::OnGUI() {
    KeyRow(0.29f, "KEY = ", QvTapjoySettings::AppKey());
    if (Row(0.45f, "Initialize ")) QvTapjoyManager::Initialize();
}
