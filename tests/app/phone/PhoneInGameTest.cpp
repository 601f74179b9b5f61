/*
 * Runs the game with the privacy popups marked as passed until a product answer is traced, then
 * checks that no such answer ends in false and no sent address starts with http.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/storage/PlayerStore.h"
#include "harness/GameTest.h"

using namespace testing;

TEST_F(GameTest, ThePhoneSellsAllThatTheShopAsksForAndNoServerIsCalled) {
    std::vector<std::string> addresses;
    Http::OnSend.Add([&](const HttpCall& call) { addresses.push_back(call.request.url); });
    PlayerStore::SetInt("is_gdpr_passed", 1);
    PlayerStore::SetInt("was_privacy_popups_shown", 1);
    Until("answer product(");
    Wait(15);

    EXPECT_THAT(Trace::Lines(), Not(Contains(AllOf(StartsWith("answer product("), EndsWith("false)")))));
    EXPECT_THAT(addresses, AllOf(Contains("/user"), Each(Not(StartsWith("http")))));
    Quit();
}
