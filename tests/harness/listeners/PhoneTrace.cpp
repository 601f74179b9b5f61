/*
 * Traces Java calls and queries, queued answers, toasts and notifications, with repeated query
 * results left out.
 */
#include "harness/Trace.h"
#include "phone/services/NotificationService.h"

namespace {

const Registered<TraceListener> phone({[] {
    JavaMethods::OnCall.Add([](const std::string& call) { Trace::Write("java {}", call); });
    // Some questions are asked in every frame, so each is traced only when its result is news.
    JavaMethods::OnQuery.Add(
        [known = std::map<std::string, JavaValue>()](const std::string& call, const JavaValue& result) mutable {
            // An unknown call is stored and traced at once. For a known one the exchange stores
            // the new result and compares the old: true, true, false gives two lines.
            const auto [entry, isNew] = known.try_emplace(call, result);
            if (isNew || std::exchange(entry->second, result) != result)
                Trace::Write("java {} -> {}", call, result.ToString());
        });
    AnswerQueue::OnAnswer.Add([](const std::string& answer) { Trace::Write("answer {}", answer); });
    PhoneScreen::OnToast.Add([](const std::string& text) { Trace::Write("toast {}", text); });
    NotificationService::OnShow.Add([](const NotificationService::Notification& shown) {
        Trace::Write("notification {} {}", shown.key, shown.id);
    });
}});

}  // namespace
