#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "frame/data/Stored.h"

/// A way that the game pays the player: a purchase, a gift, a prize. Each is declared once, beside the code that
/// settles it, and names itself in every settlement, so that the tests can list every flow that pays and play each one.
///
///     const PayingFlow DailyGiftFlow{"daily-gift"};
class PayingFlow final {
public:
    enum Use { ForPlayers, ForDevelopment };
    /// A flow that pays many times a minute, as coins picked up in flight, is saved with the autosave rather than at
    /// each settlement, and a crash loses it as it loses the rest of the play since the last save.
    enum Saving { AtOnce, WithTheAutosave };

    /// A name that another flow has taken already stops the start with std::logic_error. One for development, as in
    /// the debug overlay, is no flow that a player meets.
    explicit PayingFlow(const char* initialName, Use initialUse = ForPlayers, Saving initialSaving = AtOnce);
    PayingFlow(const PayingFlow&) = delete;
    PayingFlow& operator=(const PayingFlow&) = delete;
    ~PayingFlow();

    /// Raised when a settlement of the flow is undone, once the log says why: whoever listens tells the player, in the
    /// words of the text key that a SettlementRefused names, or else in words for any fault (an empty key).
    static inline Event<const PayingFlow&, const std::string&> OnUndone;

    const std::string& Name() const { return name; }
    Saving GetSaving() const { return saving; }
    /// Every flow for players declared, sorted by name.
    static std::vector<std::string> Declared();

private:
    std::string name;
    Use use;
    Saving saving;
};

/// The orders of a store, as the shop that sells through it keeps them.
class OrderRecord {
public:
    virtual bool IsGranted(const std::string& orderId) const = 0;
    /// Within the settlement that grants the order.
    virtual void Grant(const std::string& orderId) = 0;

protected:
    ~OrderRecord() = default;
};

/// What a settlement pays for, so that it pays once: the claim says whether it has been paid already, and the
/// settlement records it with the goods. Every settlement names one, `Nothing` included: there is no default.
class Claim final {
public:
    enum class Kind {
        None,     ///< Nothing that could pay twice, such as coins bought with coins.
        Order,    ///< An order of the store, which the store may hand over again.
        Period,   ///< A period of a timed reward: paid while its date says that the next one is not yet due.
        Once,     ///< A reward that is paid once ever, under a flag.
        Counter,  ///< The reward for one step of a counter: paid once the counter has moved on from that step.
    };

    /// Nothing to record, for the reason that the caller gives, such as "the coins are paid for with coins": a
    /// settlement says why nothing can pay twice, or names what would.
    static Claim Nothing(std::string_view /*why*/) { return Claim(Kind::None); }
    /// Empty: an order that the store gave no id is paid as it comes.
    static Claim Order(OrderRecord& record, std::string orderId);
    /// Paid while `isDue` says no. `pay` writes the period's date, which a rule paid once keeps a record of.
    static Claim Period(std::function<bool()> isDue, std::function<void()> pay);
    /// Paid once `key` holds `paid`, which recording it writes, or else what `pay` writes.
    template <class T>
    static Claim Once(Stored<T> key, T paid, std::function<void()> pay = {}) {
        Claim claim(Kind::Once);
        claim.isPaid = [key, paid] { return key.Get() == paid; };
        claim.record = pay ? std::move(pay) : std::function<void()>([key, paid] { key = paid; });
        return claim;
    }
    /// Pays for `counter` standing at `step`; paid once it has moved on, by one or else by what `moveOn` does.
    static Claim Counter(Stored<int> counter, int step, std::function<void()> moveOn = {});

    Kind GetKind() const { return kind; }
    bool IsPaid() const { return isPaid ? isPaid() : false; }
    void Record() const {
        if (record) record();
    }

private:
    explicit Claim(Kind initialKind) : kind(initialKind) {}

    Kind kind;
    std::function<bool()> isPaid;
    std::function<void()> record;
};

struct Settlement;
enum class Settled;

/// A settlement under way, as the price and the goods are handed it. Every grant (coins, gems, a consumable, an item's
/// goods) takes one, and only `Settle` can make one, so that a grant outside a settlement does not compile.
class Settling final {
public:
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;

private:
    friend Settled Settle(const Settlement& settlement);
    Settling() = default;
};

/// One payment: what the player gives for it, what marks it paid, and what they get. `Settle` makes the three one
/// change of the save, and only once the save holds them tells anything outside (`AfterSettling`).
///
/// What a step changes lives in the store's values, or is told afterwards: a flag kept in memory alone would outlast a
/// settlement that is undone. Coins, gems, hearts, boosters, skins and plans are granted only within one.
struct Settlement final {
    using Step = std::function<void(const Settling&)>;

    const PayingFlow& flow;
    /// Coins, a chest, a place in a sequence: what is used up. None for an order of the store, which the store has
    /// charged.
    Step price;
    Step goods;
    Claim claim;
};

/// Thrown by a step that the player can mend, such as coins that the wallet cannot hold: the settlement is undone as
/// for any fault, and the player is told in the words of `textKey`.
struct SettlementRefused final : std::runtime_error {
    SettlementRefused(std::string initialTextKey, const std::string& why)
        : std::runtime_error(why), textKey(std::move(initialTextKey)) {}
    std::string textKey;
};

/// How a settlement ended.
enum class Settled {
    Saved,        ///< Paid, and on disk.
    Unsaved,      ///< Paid, and kept in memory: the disk would not take it, and saving goes on being tried; or its
                  ///< flow is saved with the autosave.
    Joined,       ///< Paid within the steps of another, and saved with it.
    PaidAlready,  ///< Its claim had been paid: nothing was done.
    Undone,       ///< A step failed: nothing of it was kept or told, and the player has been told so.
};

inline bool IsPaid(Settled settled) {
    return settled == Settled::Saved || settled == Settled::Unsaved || settled == Settled::Joined;
}

/// Checks the claim, then takes the price, records the claim, gives the goods and saves, and last runs what the steps
/// left to tell. The claim is recorded before the goods are given, so that goods that lead back to the same claim, as
/// coins that win the trophy for coins, find it paid. A step that throws, such as one that sets a stored value beyond
/// its rule, undoes every change of the save and drops what was to be told. Only memory running out goes on as an
/// exception.
[[nodiscard]] Settled Settle(const Settlement& settlement);

/// Runs `tell` once the settlement under way has been saved, and drops it if the settlement is undone; outside one,
/// at once. For events, analytics, the buyer's callback and the store: whatever must hear only of what is kept.
void AfterSettling(std::function<void()> tell);
bool IsSettling();

/// A step made to fail, for the tests and campaigns: `step` is "price", "goods" or "claim", struck just before it or
/// just after it. The driver takes one from FLOE_SETTLE_STRIKE, written "FLOW:STEP:before" or "FLOW:STEP:after".
struct SettlementStrike {
    std::string flow;
    std::string step;
    bool isAfter = false;
};
void SetSettlementStrike(std::optional<SettlementStrike> strike);
/// Whether the variable was set.
bool SettlementStrikeFromEnvironment();
