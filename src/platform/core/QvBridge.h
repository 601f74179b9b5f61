#pragma once

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "platform/core/QvAndroidJavaCallback.h"
#include "platform/core/QvAndroidJavaSingletone.h"

/// The base of a class whose static functions are calls to the Java class of the same name.
template <class T, class Package = T>
class QvBridge {
protected:
    using Java = QvAndroidJavaSingletone<T, Package>;

    template <class Result = void>
    static Result Call(std::string_view methodName, const JavaArguments& args = {}) {
        return Java::template CallStatic<Result>(methodName, args);
    }

    static JavaValue Proxy(const auto& answer, float delay = QvAndroidCallback::AtOnce) {
        return QvAndroidJavaCallback::ProxyCallback(answer, delay);
    }
};

/// A bridge to a third party's SDK, which may not be started before it has been told of the player's consent.
template <class T>
class QvSdkBridge : public QvBridge<T> {
protected:
    static inline bool isConsentSpecified = false;

    /// Ends the game if consent has not been specified.
    [[nodiscard]] static bool PassConsentGate() {
        if (!isConsentSpecified) {
            Log::Error("You should call SetUserConsent method before Initialize!");
            Application::RequestQuit();
        }
        return isConsentSpecified;
    }
};
