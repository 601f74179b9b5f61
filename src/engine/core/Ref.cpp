/*
 * Reports the use of an empty Ref as a std::logic_error naming the type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include <fmt/format.h>

void ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("A missing {} was used", typeName));
}
