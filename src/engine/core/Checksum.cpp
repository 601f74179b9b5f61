/*
 * Folds 8-byte words into a running sum that starts from the mixed length. Bytes that fill no word
 * wait in `tail` until Sum.
 */
#include "engine/core/Checksum.h"

#include <cstring>

namespace {

constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15ull;

constexpr std::uint64_t Mix(std::uint64_t value) {
    // Xor with a right shift and multiplication by an odd number can both be undone, so distinct
    // inputs stay distinct.
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ull;
    return value ^ (value >> 33);
}

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
    RunningChecksum running(bytes.size());
    running.Add(bytes);
    return running.Sum();
}

RunningChecksum::RunningChecksum(std::uint64_t length) : sum(Mix(length)) {}

void RunningChecksum::Add(std::string_view block) {
    std::size_t at = 0;
    for (; at + 8 <= block.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, block.data() + at, sizeof word);
        sum = (sum ^ word) * Multiplier;
        sum ^= sum >> 29;
    }
    // The bytes of `tail` that are not written stay zero.
    if (at < block.size()) std::memcpy(&tail, block.data() + at, block.size() - at);
}

std::uint64_t RunningChecksum::Sum() const {
    return Mix((sum ^ tail) * Multiplier);
}
