/*
 * Builds the phone's services around shared parts and connects them to the game. Java calls go
 * straight to the method table, while Update, at each frame start, moves the screen and the
 * services on and then delivers the waiting answers.
 */
#include "phone/Phone.h"

#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "phone/services/ActivityService.h"
#include "phone/services/AdvertService.h"
#include "phone/services/AnalyticsService.h"
#include "phone/services/GamesService.h"
#include "phone/services/NotificationService.h"
#include "phone/services/StoreService.h"

Phone::Phone(std::string notifier) {
    services.push_back(std::make_unique<ActivityService>(parts));
    services.push_back(std::make_unique<AdvertService>(parts));
    services.push_back(std::make_unique<AnalyticsService>(parts));
    services.push_back(std::make_unique<GamesService>(parts));
    services.push_back(std::make_unique<NotificationService>(parts, std::move(notifier)));
    services.push_back(std::make_unique<StoreService>(parts));

    // The game is connected only now, when the services it may call have been built.
    current = this;
    JavaClass::SetDispatcher(this);
    Input::SetOverlay(&parts.screen);
    Application::OnFrameStart.Add(this, &Phone::Update);
    Overlay::OnPaint.Add(this, [this](Painter& painter) { parts.screen.Paint(painter); });
}

Phone::~Phone() {
    // This body runs before the members are destroyed, so input and Java calls let go of the
    // screen and the method table while both still exist.
    Input::SetOverlay(nullptr);
    JavaClass::SetDispatcher(nullptr);
    current = nullptr;
}

JavaValue Phone::CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
    return parts.methods.Call(className, method, arguments);
}

JavaValue Phone::GetStatic(std::string_view className, std::string_view field) {
    // The only field that is known; another one throws, as an unknown method does.
    if (className == "android.os.Build$VERSION" && field == "RELEASE") return Device::KernelRelease();
    throw std::runtime_error(fmt::format("{} has no field {}", className, field));
}

void Phone::Update(float realDeltaTime) {
    parts.screen.Update(realDeltaTime);
    for (const auto& service : services) service->Update(realDeltaTime);
    // Last, so that answers posted by the screen or a service during this update go out in the
    // same frame. Those posted later wait for the next one.
    parts.answers.Deliver();
}
