#pragma once

#include <cstdint>
#include <string_view>

/// A fingerprint of the bytes of a shipped file, which the asset build writes down and the game checks before it
/// trusts the file. It is no defence against anyone who means harm, only against a disk, a download or a copy that went
/// wrong: every step is a bijection, so a change confined to one 8-byte word always gives another value, and so does a
/// change of length.
std::uint64_t Checksum(std::string_view bytes);
