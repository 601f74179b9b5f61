#pragma once

#include "phone/PhoneService.h"

/// The phone's system services: popups and toasts, visibility, the share sheet, its location and its motor.
class ActivityService final : public PhoneService {
public:
    explicit ActivityService(PhoneParts& parts);

private:
    void ShowPopup(const String& title, const String& message, bool isCancelable, const JavaStrings& labels,
                   const Proxy& positive, const Proxy& negative, const Proxy& neutral, bool isPositiveBold);
    void Share(const Proxy& complete, const Proxy& opened, const Proxy& dismiss, const String& text,
               const String& link);
    void Application_OnVisibilityChange(bool isVisible);
    void LinkOpener_OnNoBrowser(const String& address);

    Proxy visibility;
    std::shared_ptr<PhoneWindow> deadEnd;
    bool isLocationReceived = false;
};
