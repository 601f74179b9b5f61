#pragma once

#include <stdexcept>
#include <string>

/// A part of the social interface that the game service's bridge does not offer.
class NotImplementedError final : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : std::logic_error(operation + " is not implemented") {}
};
