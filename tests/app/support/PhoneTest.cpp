/*
 * Sets up a simulated phone without the game and steps it along with the scene's frames. The
 * constructor hooks into the start of each frame, where the clock moves on, transfers are awaited
 * and the application begins its frame. Tests therefore see results after a number of frames,
 * whatever the speed of the machine.
 */
#include "app/support/PhoneTest.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"

PhoneTest::PhoneTest() {
    // The folder is set before the phone exists, so the phone starts out with it.
    Application::SetUserFolder(folder.Path());
    phone.emplace();
    JavaMethods::OnCall.Add(&listener, [this](const std::string& call) { calls.push_back(call); });
    FrameLoop::OnFrameStart.Add(&listener, [this] {
        clock.Advance(Time::UnscaledDelta());
        Http::WaitForTransfers();
        Application::BeginFrame(Time::UnscaledDelta());
    });
}

PhoneTest::~PhoneTest() {
    // Runs before the members are destroyed, while the phone and the folder still exist.
    Http::Shutdown();
}

void PhoneTest::RestartPhone() {
    phone.emplace();
    RunFrames();
}

void PhoneTest::Tap(std::string_view label) {
    const std::vector<PhoneButton> buttons = phone->GetScreen().Buttons();
    const auto button = std::ranges::find(buttons, label, &PhoneButton::label);
    ASSERT_NE(button, buttons.end()) << "The phone has no button " << label;
    // Press and release need a frame each, so that the touch is seen going down before it goes up.
    Input::PressPointer(button->area.Center());
    RunFrames();
    Input::ReleasePointer();
    RunFrames();
}

std::vector<std::string> PhoneTest::ButtonLabels() const {
    std::vector<std::string> labels;
    for (const PhoneButton& button : phone->GetScreen().Buttons()) labels.push_back(button.label);
    return labels;
}
