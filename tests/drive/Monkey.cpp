/*
 * Plays by weighted random actions and proves, after each minute of game time at the latest, that
 * a throw can still be reached. Play alternates between Act and FindTheWayToAThrow, and both work
 * through the same few touches and pulls. A callback on the character's launch raises the count of
 * throws, which is how the search learns that it has succeeded. Input is written to the trace
 * before it is made, so the trace already names it if it brings on an exception. The wallet is
 * looked at after each action and each try.
 */
#include "drive/Monkey.h"

#include <numeric>

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/PlayerStore.h"
#include "flight/characters/CharacterBear.h"
#include "phone/PhoneSwitches.h"

namespace {

constexpr int FramesBetweenThrows = 60 * SimulatedGame::FramesPerSecond;
/// Long enough for a story, the tower and the popups that follow them, at a monkey's pace.
constexpr int FramesToFindAThrow = 600 * SimulatedGame::FramesPerSecond;
constexpr int TriesBeforeResting = 50;
constexpr double SecondsToWinAHeartBack = 3600;

// Counts on Next leaving out its upper bound, so items must not be empty. The result refers into
// items, which have to outlive it; a temporary span will do, as its elements live elsewhere.
template <class Items>
const auto& OneOf(const Items& items, Random& random) {
    return items[static_cast<size_t>(random.Next(0, static_cast<int>(std::size(items))))];
}

}  // namespace

Monkey::Monkey(SimulatedGame& initialGame) : game(initialGame), random(Random::Shared().NextBits()) {
    // Counts launches whatever input caused them, so one that comes from a random swipe ends a
    // search too.
    CharacterBear::OnCharacterLaunch.Add(this, [this] { ++throws; });
}

void Monkey::Play(int frames) {
    game.Launch();
    const int end = game.FrameCount() + frames;
    // The search runs at least once, even for 0 frames, and uses up frames of its own. With 90 s
    // to play and a first search of 10 s, the random stretches end at 60 s and 90 s.
    do {
        const int nextThrow = std::min(end, game.FrameCount() + FramesBetweenThrows);
        while (game.FrameCount() < nextThrow) Act();
        FindTheWayToAThrow();
    } while (game.FrameCount() < end);
}

void Monkey::Act() {
    static constexpr Action Actions[] = {
        {36, &Monkey::TapControl},     {8, &Monkey::TapTwice},      {8, &Monkey::TapTwoControls},
        {5, &Monkey::TapAnywhere},     {6, &Monkey::SwipeAnywhere}, {4, &Monkey::Climb},
        {14, &Monkey::Idle},           {1, &Monkey::PressEscape},   {3, &Monkey::LeaveForAWhile},
        {2, &Monkey::LeaveInMidTouch}, {2, &Monkey::JumpClock},     {2, &Monkey::SwitchNetwork},
        {4, &Monkey::SwitchPhone},
    };
    const auto addWeight = [](int sum, const Action& action) { return sum + action.weight; };
    int lot = random.Next(0, std::accumulate(std::begin(Actions), std::end(Actions), 0, addWeight));
    // Takes weights off the lot until it falls below zero. The weights add up to 95: lots 0 to 35
    // give TapControl, 36 to 43 TapTwice, and 94 the last entry, so one is found for each lot.
    const Action* action = std::ranges::find_if(Actions, [&](const Action& each) { return (lot -= each.weight) < 0; });
    (this->*action->act)();
    CheckWallet();
}

// The network and the phone stay as broken as they are: a player cannot mend them either.
void Monkey::FindTheWayToAThrow() {
    Trace::Write("monkey looks for a throw");
    const int throwsBefore = throws;
    const int deadline = game.FrameCount() + FramesToFindAThrow;
    for (int tries = 1; throws == throwsBefore; ++tries) {
        if (game.FrameCount() > deadline)
            throw std::runtime_error("there is no way to a throw. The screen has:\n" +
                                     ScreenContents::Read().Describe());
        Pull();
        game.Wait(1);
        // If the pull launched nothing, something may be in its way, and a tap on a control may
        // clear it.
        if (throws == throwsBefore) TapControl();
        CheckWallet();
        // After tries 50, 100 and so on an hour passes in the background. A player who has merely
        // run out of hearts would otherwise look like one who is stuck.
        if (tries % TriesBeforeResting == 0) {
            game.Minimise();
            game.Skip(SecondsToWinAHeartBack);
            game.Restore();
        }
    }
}

void Monkey::CheckWallet() {
    for (const char* key : {"coins_count", "gems_count"}) {
        if (const int balance = PlayerStore::GetInt(key); balance < 0)
            throw std::runtime_error(fmt::format("{} is {}", key, balance));
    }
}

void Monkey::TapControl() {
    // Without a control there is no touch, but the wait still lets frames pass, which the callers'
    // loops count.
    if (const std::optional<Control> control = ChooseControl()) Touch(control->position);
    game.Wait(Chance(0.7f) ? 0.6 : random.Next(0.0f, 0.4f));
}

void Monkey::TapTwice() {
    const std::optional<Control> control = ChooseControl();
    if (!control) return;
    Touch(control->position);
    // Half the time the second press follows at once, before the game has been given any time to
    // answer the first.
    game.Wait(Chance(0.5f) ? 0 : random.Next(0.0f, 0.5f));
    Touch(control->position);
}

// Both are chosen first, so the second is pressed while the first is taking it away.
void Monkey::TapTwoControls() {
    const std::optional<Control> first = ChooseControl();
    const std::optional<Control> second = ChooseControl();
    if (!first || !second) return;
    Touch(first->position);
    game.Wait(Chance(0.5f) ? 0 : random.Next(0.0f, 0.5f));
    Touch(second->position);
}

void Monkey::TapAnywhere() {
    Touch(AnyPoint());
}

void Monkey::SwipeAnywhere() {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    const float seconds = random.Next(0.0f, 0.8f);
    Trace::Write("monkey swipe {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
    game.Swipe(from, to, seconds);
}

// Random swipes alone would hardly ever leave the ground.
void Monkey::Climb() {
    // One to nine flings, as the upper bound is left out.
    for (int flings = random.Next(1, 10); flings > 0; --flings) {
        Pull();
        game.Wait(random.Next(0.3f, 1.0f));
    }
    // Hands off, or the next tap would pause before any fall could end the match.
    if (Chance(0.6f)) game.Wait(random.Next(2.0f, 6.0f));
}

void Monkey::Idle() {
    // One time in ten the wait may last up to 6 s, otherwise up to 1 s.
    game.Wait(random.Next(0.0f, Chance(0.1f) ? 6.0f : 1.0f));
}

void Monkey::PressEscape() {
    Trace::Write("monkey key Escape");
    Input::SetKey(Key::Escape, true);
    // A frame has to run while the key is down, or the press and its release would both fall
    // between two frames.
    game.Frame();
    Input::SetKey(Key::Escape, false);
}

void Monkey::LeaveForAWhile() {
    game.Minimise();
    // Here the clock jumps while the game is in the background; as an action of its own, JumpClock
    // does it in the foreground.
    if (Chance(0.6f)) JumpClock();
    game.Restore();
}

void Monkey::LeaveInMidTouch() {
    const std::optional<Control> control = ChooseControl();
    const Vector2 position = control ? control->position : AnyPoint();
    Trace::Write("monkey down {:.0f} {:.0f}", position.x, position.y);
    game.Down(position);
    game.Wait(random.Next(0.0f, 0.5f));
    // The finger is still down while the game goes away and comes back, and is lifted only
    // afterwards.
    LeaveForAWhile();
    game.Up();
}

void Monkey::JumpClock() {
    constexpr float Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;
    static constexpr float Reaches[] = {Minute, Hour, Hour, 8 * Hour, 2 * Day, 2 * Day, 10 * Day, 400 * Day};
    const float reach = OneOf(Reaches, random);
    // The clock may also go back, by up to half the reach: an hour gives -1800 to 3600 s. Reaches
    // listed twice are twice as likely.
    const float seconds = random.Next(-reach / 2, reach);
    Trace::Write("monkey skip {:.0f}", seconds);
    game.Skip(seconds);
}

void Monkey::SwitchNetwork() {
    const bool isOffline = Chance(0.3f);
    Trace::Write("monkey online {}", isOffline ? "off" : "on");
    Http::SetOffline(isOffline);
}

void Monkey::SwitchPhone() {
    // A row is a switch followed by its values, and SwitchPhone skips the first word when it draws
    // a value. Repeats are weights: video has two rows of ten, and two of its four values are
    // ready.
    static const std::vector<std::vector<std::string>> Switches{
        {"video", "ready", "ready", "unavailable", "fail"},
        {"video", "ready", "ready", "unavailable", "fail"},
        {"interstitial", "ready", "ready", "unavailable", "fail"},
        {"promo", "ready", "unavailable", "fail"},
        {"banner", "ready", "unavailable", "fail"},
        {"store", "ready", "ready", "unavailable", "fail"},
        {"subscription", "cancel", "expire"},
        {"fetch", "ready", "fail"},
        {"login", "ready", "fail"},
        {"cloud", "ready", "fail"},
    };
    const std::vector<std::string>& row = OneOf(Switches, random);
    const std::string& value = OneOf(std::span(row).subspan(1), random);
    Trace::Write("monkey phone {} {}", row.front(), value);
    PhoneSwitches::Set(row.front(), value);
}

void Monkey::Touch(Vector2 position) {
    Trace::Write("monkey touch {:.0f} {:.0f}", position.x, position.y);
    game.Down(position);
    game.Up();
}

/// Down from the middle of the screen, which sends the penguin more or less straight up.
void Monkey::Pull() {
    const Vector2 from(Screen::Width / 2, 900);
    const Vector2 to(from.x + random.Next(-150.0f, 150.0f), 400);
    Trace::Write("monkey pull {:.0f}", to.x);
    game.Swipe(from, to, random.Next(0.15f, 0.9f));
}

std::optional<Monkey::Control> Monkey::ChooseControl() {
    const std::vector<Control> controls = ScreenContents::Read().controls;
    if (controls.empty()) return std::nullopt;
    // A control not met before starts at 0. The label is part of the key, so controls that share a
    // name are counted apart.
    const auto countOf = [this](const Control& control) -> int& { return touchCounts[control.name + control.label]; };
    const Control& one = OneOf(controls, random);
    const Control& other = OneOf(controls, random);
    // With counts of 3 and 1 the second wins; a tie goes to the first draw. Both may be the same
    // control.
    const Control& chosen = countOf(other) < countOf(one) ? other : one;
    ++countOf(chosen);
    Trace::Write("monkey eyes \"{}\"", chosen.name);
    return chosen;
}

Vector2 Monkey::AnyPoint() {
    return {random.Next(0, Screen::Width), random.Next(0, Screen::Height)};
}
