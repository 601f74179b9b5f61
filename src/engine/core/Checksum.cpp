#include "engine/core/Checksum.h"

#include <cstring>

namespace {

constexpr std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ull;
    return value ^ (value >> 33);
}

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
    constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15ull;
    std::uint64_t sum = Mix(bytes.size());
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        sum = (sum ^ word) * Multiplier;
        sum ^= sum >> 29;
    }
    std::uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    return Mix((sum ^ tail) * Multiplier);
}
