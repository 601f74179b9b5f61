#pragma once

#include <cstdint>
#include <string_view>

/// A fingerprint of the bytes of a shipped file, which the asset build writes down and the game checks before it
/// trusts the file. It is no defence against anyone who means harm, only against a disk, a download or a copy that went
/// wrong: every step is a bijection, so a change confined to one 8-byte word always gives another value, and so does a
/// change of length.
std::uint64_t Checksum(std::string_view bytes);

/// The same fingerprint, taken a block at a time as a file is read, so that no file has to be held whole. Every block
/// but the last must be a whole number of 8-byte words.
class RunningChecksum final {
public:
    explicit RunningChecksum(std::uint64_t length);

    void Add(std::string_view block);
    std::uint64_t Sum() const;

private:
    std::uint64_t sum;
    std::uint64_t tail = 0;  ///< The last block's bytes beyond its whole words.
};
