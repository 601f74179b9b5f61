#pragma once

#include "engine/host/JavaClass.h"
#include "phone/PhoneService.h"

/// The desktop's stand-in for the phone's Java side: its dialogs, adverts, store, notifications and game services. It
/// moves no money and sends nothing off the machine. While it exists it answers the game's Java calls, draws above the
/// game and gets input before it.
class Phone final : public Object, public JavaDispatcher {
public:
    /// `notifier` is the program that shows a desktop notification; without one, a toast does.
    explicit Phone(std::string notifier = {});
    ~Phone() override;

    /// Null if there is none.
    static const Phone* Current() { return current; }

    const PhoneScreen& GetScreen() const { return parts.screen; }

    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
    JavaValue GetStatic(std::string_view className, std::string_view field) override;

private:
    void Update(float realDeltaTime);

    static inline const Phone* current = nullptr;

    PhoneParts parts;
    std::vector<std::unique_ptr<PhoneService>> services;
};
