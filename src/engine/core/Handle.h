#pragma once

#include <array>
#include <cstdint>

/// A slot in the table of everything alive, and the generation it had when it was taken. Releasing the slot turns every
/// copy of the handle stale at once. Main thread only.
class Handle {
public:
    static Handle Acquire();
    /// Harmless on a stale handle.
    void Release() const;

    bool IsAlive() const { return generations[index] == generation; }
    bool operator==(const Handle&) const = default;

private:
    static constexpr std::uint32_t Capacity = 1 << 20;

    // Plain arrays need no constructor or destructor, so handles work in statics too; untouched pages cost nothing.
    static inline std::array<std::uint32_t, Capacity> generations{};
    static inline std::array<std::uint32_t, Capacity> freeSlots{};
    static inline std::uint32_t freeCount = 0;
    static inline std::uint32_t usedCount = 1;

    // Slot 0 stays at generation 0, which makes the default handle stale.
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
};
