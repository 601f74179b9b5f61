#include "frame/app/TimeChecker.h"

#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/json/JsonConvert.h"

namespace {

constexpr std::string_view TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss.fffZ";
constexpr float TimeoutSeconds = 10;
/// One date, quoted.
constexpr std::size_t LongestAnswer = 4 * 1024;

}  // namespace

void TimeChecker::CheckServerTime(Callback<> callback) {
    const std::string url =
        fmt::format("{}/v1/info/time?build={}", UserSettings::GetString("time.serverAddress"), Application::Version());
    Http::Send({.url = url, .timeout = TimeoutSeconds, .longestAnswer = LongestAnswer},
               Bind(this, [this, callback](const HttpCall& call) {
                   TakeReply(call.response);
                   callback();
               }));
}

DateTime TimeChecker::CurrentTime() const {
    const DateTime now = DateTime::UtcNow() + timeOffset.value_or(TimeSpan{});
    // Short of the calendar's end by more than the longest period that the game counts (a year's plan), so that
    // whatever falls due a period from now lies ahead of now: at the very end, now plus a period would be now, and
    // due at once, again and again.
    constexpr std::int64_t LastTicks = DateTime::MaxTicks - 2 * 366 * TimeSpan::TicksPerDay;
    return now.Ticks() <= LastTicks ? now : DateTime(LastTicks, now.Kind());
}

void TimeChecker::TakeReply(const HttpResponse& response) {
    timeOffset.reset();
    if (!response.IsSuccess()) return CustomDebug::LogWarning("Can't receive server time");

    const auto text = JsonConvert::TryDeserializeObject<std::string>(response.body);
    const auto serverTime = text ? DateTime::Parse(*text, TIME_FORMAT) : std::nullopt;
    if (!serverTime) return;
    const DateTime serverUtc = serverTime->WithKind(DateTimeKind::Utc);
    timeOffset = serverUtc - DateTime::UtcNow();
    LastRealUtcDate = serverUtc;
}
