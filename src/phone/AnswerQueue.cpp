/*
 * Holds each answer, with its written-out text, until Deliver hands it to its proxy.
 */
#include "phone/AnswerQueue.h"

void AnswerQueue::Post(std::string_view name, const Proxy& proxy, JavaArguments arguments,
                       const JavaMethods::Secrets& secrets) {
    // Braced members are evaluated left to right, so the text is written before the arguments are
    // moved away.
    if (proxy) waiting.push_back({JavaMethods::Describe(name, arguments, secrets), proxy, std::move(arguments)});
}

void AnswerQueue::Deliver() {
    // Emptying the list first lets a callback post without disturbing this loop.
    for (const Answer& answer : std::exchange(waiting, {})) {
        OnAnswer(answer.description);
        Guarded([&] { answer.proxy->OnCallback(answer.arguments); });
    }
}
