/*
 * Plays the part of the phone's system services for the game's Java calls. The constructor binds
 * method names to handlers; popups and sharing open dialogs on the shared screen, and results go
 * back to the game's proxies through the shared answer queue. A proxy for visibility is kept from
 * one call to the next, as is the latest popup that cannot be dismissed. Changes of visibility and
 * links that find no browser arrive as events of the host application.
 */
#include "phone/services/ActivityService.h"

#include <utf8.h>

#include "engine/host/Application.h"
#include "engine/host/Clipboard.h"
#include "engine/host/LinkOpener.h"
#include "phone/PhoneSwitches.h"
#include "phone/screen/PhoneDialog.h"

namespace {

std::string FromUtf16BigEndian(const JavaBytes& bytes) {
    std::u16string units;
    // Two bytes make one unit, the high one first: 0x00 0x41 becomes 0x0041, "A". A spare byte at
    // the end is ignored, and a surrogate without its partner makes the conversion throw.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        units += static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1]);
    return utf8::utf16to8(units);
}

bool IsInEurope() {
    return PhoneSwitches::Is("region", "europe");
}

}  // namespace

ActivityService::ActivityService(PhoneParts& parts) : PhoneService(parts) {
    methods.In("QvActivity")
        .Record<bool>("QvActivitySetDebugEnable")
        .Define("QvActivityShowToast", &screen, &PhoneScreen::ShowToast)
        .Define("QvActivityShowPopup", this, &ActivityService::ShowPopup)
        .Define("QvActivityIsNeedToUpdate", [] { return false; })
        .Define("QvActivitySetCallbackChangeVisibleState", [this](const Proxy& proxy) { visibility = proxy; });

    // Until a location has been requested, the phone claims to be in the EEA or the UK whatever
    // the region switch says. A request marks the location as received at once, and from then on
    // the switch decides. The time limit plays no part.
    methods.In("QvEeaLocationManager")
        .Define("QvEEALocationManagerRequestLocation",
                [this](const String& /*publisher*/, float /*timeLimit*/, const Proxy& proxy) {
                    isLocationReceived = true;
                    answers.Post("location", proxy, {IsInEurope()});
                })
        .Define("QvEEALocationManagerIsLocationInEEAOrUknown", [this] { return !isLocationReceived || IsInEurope(); })
        .Define("QvEEALocationManagerIsLocationReceived", [this] { return isLocationReceived; });

    // Sharing exists in two forms under one name, told apart by their parameters. The first brings
    // its text as big-endian UTF-16 bytes and has to be decoded; the second brings a string and an
    // image, which is dropped. Both end in the same dialog.
    methods.In("QvSharingManager")
        .Record("QvSharingManagerInit")
        .Define("QvSharingManagerShare",
                [this](const Proxy& complete, const Proxy& opened, const Proxy& dismiss, const JavaBytes& text,
                       const String& link) { Share(complete, opened, dismiss, FromUtf16BigEndian(text), link); })
        .Define(
            "QvSharingManagerShare",
            [this](const Proxy& complete, const Proxy& opened, const Proxy& dismiss, const String& text,
                   const String& link, const JavaBytes& /*image*/) { Share(complete, opened, dismiss, text, link); })
        .Define("QvSharingOpenInstagramLink", &LinkOpener::Open);

    methods.In("QvVibrationManager").Record<std::int64_t, int, bool>("QvVibrationManagerPlayVibration");

    Application::OnVisibilityChange.Add(this, &ActivityService::Application_OnVisibilityChange);
    LinkOpener::OnNoBrowser.Add(this, &ActivityService::LinkOpener_OnNoBrowser);
}

void ActivityService::ShowPopup(const String& title, const String& message, bool isCancelable,
                                const JavaStrings& labels, const Proxy& positive, const Proxy& negative,
                                const Proxy& neutral, bool isPositiveBold) {
    PhoneDialog::Content content{.title = title, .message = message};
    // A null label means that the popup lacks this button, and its proxy is then never answered.
    const auto offer = [&](const JavaString& label, const Proxy& proxy, bool isStrong) {
        if (!label) return;
        content.choices.push_back(
            {*label, [this, name = "popup " + *label, proxy] { answers.Post(name, proxy); }, isStrong});
    };
    // The labels come as positive, negative, neutral, but choices run from left to right, so
    // reading them backwards puts the positive button on the right. There must be three entries,
    // with null for a missing button.
    offer(labels.at(2), neutral, false);
    offer(labels.at(1), negative, false);
    offer(labels.at(0), positive, isPositiveBold);
    // An engaged but empty callback is enough for Escape to close the popup. None of the three
    // proxies hears of it.
    if (isCancelable) content.onCancel.emplace();

    // A popup with no way out has the last word: only another such takes its place.
    const bool isDeadEnd = content.choices.empty() && !isCancelable;
    // While such a popup is up, an ordinary one is dropped without an answer to its proxies.
    // Another one without a way out gets past this line, closes the first and is remembered in its
    // place.
    if (deadEnd && !isDeadEnd) return;
    if (deadEnd) deadEnd->Close();

    const auto popup = std::make_shared<PhoneDialog>(content);
    if (isDeadEnd) deadEnd = popup;
    screen.Open(popup);
}

void ActivityService::Share(const Proxy& complete, const Proxy& opened, const Proxy& dismiss, const String& text,
                            const String& link) {
    const String shared = link.empty() ? text : text + " " + link;
    // The Cancel button and Escape share this callback, so the game hears of a dismissal either
    // way.
    const Callback<> cancel = [this, dismiss] { answers.Post("share dismissed", dismiss, {""}); };
    // The dialog outlives this call, so the proxy and the joined text are captured by value.
    const Callback<> copy = [this, complete, shared] {
        Clipboard::SetText(shared);
        screen.ShowToast("Copied");
        answers.Post("share completed", complete, {"clipboard"});
    };
    screen.Open(std::make_shared<PhoneDialog>(PhoneDialog::Content{
        .title = "Share",
        .message = shared,
        .footnote = "The text goes to your clipboard. Nothing leaves this computer.",
        .choices = {{"Cancel", cancel}, {"Copy", copy, true}},
        .onCancel = cancel,
    }));
    // This is posted as soon as the dialog is up, before the player can choose, so it precedes the
    // post for completion or dismissal.
    answers.Post("share opened", opened, {true});
}

void ActivityService::Application_OnVisibilityChange(bool isVisible) {
    // The proxy is the one last given to QvActivitySetCallbackChangeVisibleState.
    answers.Post("visible", visibility, {isVisible});
    // No frame runs in the background, so this cannot wait for one.
    answers.Deliver();
}

void ActivityService::LinkOpener_OnNoBrowser(const String& address) {
    screen.ShowToast(address.empty() ? "This page is not available yet" : "This link leads to " + address);
}
