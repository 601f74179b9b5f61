#pragma once

#include "engine/core/Event.h"
#include "platform/core/QvAndroidCallback.h"

/// Turns a callback, a function or an event into a proxy that can be passed to the Java side. Its parameters must be,
/// in number, order and type, the values that the Java side answers with.
class QvAndroidJavaCallback final {
public:
    class QvCallbackProxy final : public JavaProxy {
    public:
        static constexpr std::string_view QVLIBSET_INTERFACE_CALLBACK = "com.qvlibset.QvActivity.IQvLibSetCallback";

        QvCallbackProxy(Callback<const JavaArguments&> callback, float time) {
            proxyCallback.Setup(std::move(callback), time);
        }

        void OnCallback(const JavaArguments& arguments) override { proxyCallback.DynamicInvoke(arguments); }

    private:
        QvAndroidCallback proxyCallback;
    };

    template <class... Args>
    static JavaValue ProxyCallback(Callback<Args...> callback, float time = QvAndroidCallback::AtOnce) {
        Callback<const JavaArguments&> unpack;
        if (callback)
            unpack = [callback](const JavaArguments& values) {
                Apply(callback, values, std::index_sequence_for<Args...>());
            };
        return std::make_shared<QvCallbackProxy>(std::move(unpack), time);
    }

    template <class... Args>
    static JavaValue ProxyCallback(void (*handler)(Args...), float time = QvAndroidCallback::AtOnce) {
        return ProxyCallback(Callback<Args...>(handler), time);
    }

    /// For an answer that is simply passed on. The event must be a static one.
    template <class... Args>
    static JavaValue ProxyCallback(const Event<Args...>& event, float time = QvAndroidCallback::AtOnce) {
        return ProxyCallback(Callback<Args...>(std::cref(event)), time);
    }

private:
    template <class... Args, std::size_t... Index>
    static void Apply(const Callback<Args...>& callback, const JavaArguments& values, std::index_sequence<Index...>) {
        callback(values.at(Index).As<std::remove_cvref_t<Args>>()...);
    }
};
