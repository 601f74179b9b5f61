#pragma once

#include "harness/SimulatedClock.h"
#include "phone/Phone.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

/// A fixture for the bridges and the stand-in phone without the game: an empty scene, a phone with a user folder, and a
/// record of all that passes between them.
class PhoneTest : public SceneTest {
protected:
    PhoneTest();
    ~PhoneTest() override;

    /// Switches the phone off and on. The bridges do not notice, so register their callbacks again if need be.
    void RestartPhone();
    /// Touches the phone's button, and runs the frame in which it is let go.
    void Tap(std::string_view label);
    std::vector<std::string> ButtonLabels() const;
    bool IsModal() const { return phone->GetScreen().IsModal(); }
    /// Matches a list of lines of which one contains the text.
    static auto HasLine(const std::string& text) { return testing::Contains(testing::HasSubstr(text)); }
    /// The calls without a result since this was last asked.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    SimulatedClock clock{DateTime::Of({2026, 1, 1, 12})};
    TemporaryFolder folder;
    std::optional<Phone> phone;

private:
    Object listener;
    std::vector<std::string> calls;
};
