#pragma once

#include "platform/testing/SdkTestScreen.h"

/// The test screens of the four advert SDKs.

class TestAdmob final : public SdkTestScreen {
    void OnGUI() override;

    bool bannerButtonShow = false;  ///< What was last asked for, whether or not a banner came.

    COMPONENT(TestAdmob, Component)
};

class TestIronSource final : public SdkTestScreen {
    void OnGUI() override;

    COMPONENT(TestIronSource, Component)
};

class TestTapdaq final : public SdkTestScreen {
    void OnGUI() override;

    COMPONENT(TestTapdaq, Component)
};

class TestTapjoy final : public SdkTestScreen {
    void OnGUI() override;

    COMPONENT(TestTapjoy, Component)
};
