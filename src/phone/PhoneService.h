#pragma once

#include "phone/AnswerQueue.h"
#include "phone/screen/PhoneScreen.h"

/// What the services of one phone share.
struct PhoneParts {
    JavaMethods methods;
    AnswerQueue answers;
    PhoneScreen screen;
};

/// Stands in for one or a few of the phone's Java classes, whose methods it defines in its constructor.
class PhoneService : public Object {
public:
    explicit PhoneService(PhoneParts& parts) : methods(parts.methods), answers(parts.answers), screen(parts.screen) {}

    virtual void Update(float /*realDeltaTime*/) {}

protected:
    using String = std::string;

    JavaMethods& methods;
    AnswerQueue& answers;
    PhoneScreen& screen;
};
