#pragma once

namespace ObjectExtension {

/// True for a null pointer, and for a Ref whose target is gone.
bool IsNull(const auto& reference) {
    return !reference;
}

}  // namespace ObjectExtension
