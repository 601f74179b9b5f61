#pragma once

#include "phone/JavaMethods.h"

using Proxy = std::shared_ptr<JavaProxy>;

/// The phone's answers on their way to the game. None arrives inside the call that asked for it: callers rely on that,
/// and may subscribe only after asking.
class AnswerQueue final {
public:
    /// An answer as it is delivered, written out: `video dismissed(true)`.
    static inline Event<const std::string&> OnAnswer;

    /// `name` is only for the record. An answer without a proxy is dropped.
    void Post(std::string_view name, const Proxy& proxy, JavaArguments arguments = {},
              const JavaMethods::Secrets& secrets = {});
    /// Delivers those posted so far, in order. What they post in turn waits for the next time.
    void Deliver();

private:
    struct Answer {
        std::string description;
        Proxy proxy;
        JavaArguments arguments;
    };

    std::vector<Answer> waiting;
};
