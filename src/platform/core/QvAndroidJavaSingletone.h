#pragma once

#include <fmt/format.h>

#include "engine/core/Describe.h"
#include "engine/host/JavaClass.h"

/// The Java class behind the bridge T, which is named after it. Bridges reach it through QvBridge.
template <class T, class Package = T>
class QvAndroidJavaSingletone {
public:
    static const JavaClass& Instance() {
        static const JavaClass instance(fmt::format("com.qvlibset.{}.{}", TypeName<Package>(), TypeName<T>()));
        return instance;
    }

    template <class Result = void>
    static Result CallStatic(std::string_view methodName, const JavaArguments& args = {}) {
        return Instance().template CallStatic<Result>(methodName, args);
    }
};
