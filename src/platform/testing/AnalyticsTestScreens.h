#pragma once

#include "platform/testing/SdkTestScreen.h"

/// The test screens of the attribution SDKs and the social network.

class TestAppsflyer final : public SdkTestScreen {
    void OnGUI() override;

    COMPONENT(TestAppsflyer, Component)
};

class TestTenjin final : public SdkTestScreen {
    void OnGUI() override;

    COMPONENT(TestTenjin, Component)
};

class TestFacebook final : public SdkTestScreen {
    void Start() override;
    void OnGUI() override;

    COMPONENT(TestFacebook, Component)
};
