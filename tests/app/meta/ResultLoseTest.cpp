/*
 * Plays the lose popup through three tap sequences and checks that each gives one answer, true
 * only when the claimed video is not skipped.
 */
#include "app/meta/MenuTest.h"
#include "gui/core/GUIManager.h"
#include "meta/results/ResultLosePopup.h"

namespace {

using ResultLoseTest = MenuTest;

TEST_F(ResultLoseTest, AnswersOnceAndGrantsOnlyForAWholeVideo) {
    // Static storage lets the lambda use it without a capture.
    static std::vector<bool> answers;
    ResultLosePopup::OnNeedReward.Add([](bool isEarned) { answers.push_back(isEarned); });
    EnterMenu();
    for (const auto& taps : std::vector<std::vector<std::string>>{{"Close"}, {"Claim", "Skip"}, {"Claim"}}) {
        GUIManager::ShowPopup(PopupType::ResultLose);
        for (const std::string& control : taps) Tap(control);
        Until("popup hide ResultLose");
    }
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
}

}  // namespace
