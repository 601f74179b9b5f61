#pragma once

#include <gtest/gtest.h>

#include "harness/SimulatedGame.h"

/// A test that plays the whole game. Preset the store or the settings if need be, then call what a script would:
///
///     TEST_F(GameTest, ...) {
///         PlayerStore::SetInt("coins", 500);
///         Until("state MainMenu");
///         EXPECT_EQ(Trace::Count("popup show"), 0);
///     }
///
/// An error that escapes a callback fails the test, also while the game quits.
class GameTest : public testing::Test, public SimulatedGame {
protected:
    GameTest() = default;
    explicit GameTest(const SimulatedGame::Conditions& conditions) : SimulatedGame(conditions) {}

    void TearDown() override {
        if (HasFailure()) fmt::print("The trace ends:\n{}", Trace::Tail());
        Quit();
    }
};
