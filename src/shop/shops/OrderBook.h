#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// The store's orders that the game has granted and the store has written down as acknowledged, kept for good in a
/// file of their own beside the save (orders.txt, with its previous copy): a store that loses what it wrote, as after
/// a crash of its own, hands them over again, and each must pay only once. The orders granted and not yet
/// acknowledged stay in the save with the goods that they paid for, so that one save holds both.
///
/// It has room for far more orders than any player makes. At that room a purchase is refused before the store charges
/// it (HasRoom), since an order that could not be written down here would pay again whenever it is handed over.
/// A save from before the file keeps its list under "acknowledged_orders": it is read in once, at the first look, and
/// leaves the save only once the file holds it.
///
/// What it holds is every order of every copy that can be read. A book that cannot be read, or that holds fewer orders
/// than the save counts as granted, has lost some: an order that it does not hold may have paid then.
class OrderBook final {
public:
    /// The most bytes of the file: some forty thousand orders.
    static constexpr std::size_t Longest = std::size_t(1) << 20;
    /// The longest order id that the game writes down. The store's are a few dozen characters.
    static constexpr std::size_t LongestOrder = 128;

    /// Reads the book of the user folder, with an old save's list, if it has not yet been read. The first look at it
    /// does so too.
    static void Load();
    /// Whether an id can be written down: not empty, no longer than LongestOrder, and printable with no spaces.
    static bool IsOrderId(std::string_view order);
    static bool Holds(std::string_view order);
    /// False where a copy was there and none could be read: damaged, refused or no file of the game's.
    static bool IsReadable();
    /// How many orders the book and those `waiting` in the save hold between them.
    static std::size_t Count(std::span<const std::string> waiting);
    /// Whether the file may be written: false where the system refuses it, or something that is no file of the game's
    /// stands in its way.
    static bool IsWritable();
    /// Whether `waiting` bytes of orders still to be written down, and one more order of any length, fit.
    static bool HasRoom(std::size_t waiting);
    /// Writes the orders down, ids that are no order ids aside. Whether the file holds them all, and so whether the
    /// save may forget them; a failure is logged, and the orders are kept in memory and written with the next.
    [[nodiscard]] static bool Add(std::span<const std::string> orders);
};
