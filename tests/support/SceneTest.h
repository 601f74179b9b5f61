#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

/// A fixture with an empty scene, the baked content, and frames on demand. An exception that escapes a callback fails
/// the test unless it was taken with TakeFaults.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// At 60 a second.
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * 60)); }
    /// A template from YAML text.
    static SceneObject& Define(const std::string& yaml, std::string_view path = "test");
    /// A copy, in the scene, of a template given as YAML text.
    static SceneObject& Spawn(const std::string& yaml) { return Instantiate(Define(yaml)); }

    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    std::vector<std::string> logged;  ///< Every line but the faults.

private:
    std::vector<std::string> faults;
    Log::Sink previousSink;
};
