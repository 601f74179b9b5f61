/*
 * Looks up the game's Java calls in a table of C++ functions, runs them and tells listeners about
 * them in readable form, with secret arguments masked.
 */
#include "phone/JavaMethods.h"

#include <algorithm>

#include "engine/host/Secret.h"

std::string JavaMethods::Describe(std::string_view name, const JavaArguments& arguments, const Secrets& secrets) {
    JavaArguments shown = arguments;
    // Works on the copy, so the caller's arguments stay unmasked. Each position must exist and
    // hold a string.
    for (const std::size_t secret : secrets) shown[secret] = MaskedSecret(shown[secret].As<std::string>());
    std::vector<std::string> texts;
    std::ranges::transform(shown, std::back_inserter(texts), &JavaValue::ToString);
    return fmt::format("{}({})", name, fmt::join(texts, ", "));
}

JavaMethods::Class JavaMethods::In(std::string_view name, std::string_view package) {
    // A name A without a package gives com.qvlibset.A.A.
    return {*this, fmt::format("com.qvlibset.{}.{}", package.empty() ? name : package, name)};
}

JavaValue JavaMethods::Call(std::string_view className, std::string_view method, const JavaArguments& arguments) const {
    // The number of arguments is part of the key, so methods of one name can differ by it.
    const auto found = methods.find(std::tuple(std::string(className), std::string(method), arguments.size()));
    if (found == methods.end()) {
        throw std::runtime_error(
            fmt::format("{} has no method {} with {} arguments", className, method, arguments.size()));
    }

    const auto& [run, secrets, hasResult] = found->second;
    // Told before the run, so the record shows a call ahead of whatever it sets off; a query has
    // to wait for its result.
    if (!hasResult && OnCall.HasListeners()) OnCall(Describe(method, arguments, secrets));
    JavaValue result = run(arguments);
    if (hasResult && OnQuery.HasListeners()) OnQuery(Describe(method, arguments, secrets), result);
    return result;
}
