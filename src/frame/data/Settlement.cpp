/*
 * Carries out a payment as one change of the save: the price, the claim and the goods are kept
 * together or undone together. A step may itself settle something, so all settlements share one
 * depth count and one list of pending tells. A failure in an inner settlement passes outwards, and
 * only the outermost one reports it to the player or runs the tells. The same depth decides
 * whether a stored value beyond its rule throws or is merely logged. This state is plain globals
 * without a lock, so settlements belong on one thread.
 */
#include "frame/data/Settlement.h"

#include <cstdlib>
#include <map>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerStore.h"

namespace {

std::map<std::string, const PayingFlow*, std::less<>>& Flows() {
    // Made on first use, because flows are globals of other files and may be constructed before
    // this file's own globals.
    static std::map<std::string, const PayingFlow*, std::less<>> flows;
    return flows;
}

/// How many settlements are under way, one within another.
int depth = 0;
/// What the settlements under way leave to tell once they are saved.
std::vector<std::function<void()>> tells;
std::optional<SettlementStrike> strike;

void Strike(const Settlement& settlement, std::string_view step, bool isAfter) {
    // The strike stays set after it hits, so it fails each matching step until another is set.
    if (strike && strike->flow == settlement.flow.Name() && strike->step == step && strike->isAfter == isAfter) {
        throw std::runtime_error(
            fmt::format("struck {} {} of {}", isAfter ? "after" : "before", step, settlement.flow.Name()));
    }
}

void Step(const Settlement& settlement, std::string_view name, const std::function<void()>& step) {
    Strike(settlement, name, false);
    step();
    Strike(settlement, name, true);
}

void TellAll() {
    // A tell may settle again, and leave tells of its own.
    for (const std::function<void()>& tell : std::exchange(tells, {})) {
        try {
            tell();
        } catch (const std::bad_alloc&) {
            // Leaves the loop, and the tells not yet run go with it.
            throw;
        } catch (const std::exception& error) {
            // The payment is already settled by now, so a failing tell is logged and the next ones
            // still run.
            Log::Error("After a settlement: {}", error.what());
        }
    }
}

}  // namespace

PayingFlow::PayingFlow(const char* initialName, Use initialUse, Saving initialSaving)
    : name(initialName), use(initialUse), saving(initialSaving) {
    // When this throws, the destructor does not run, so the entry of the flow that holds the name
    // stays.
    if (!Flows().emplace(name, this).second) throw std::logic_error("the paying flow " + name + " is declared twice");
}

PayingFlow::~PayingFlow() {
    Flows().erase(name);
}

std::vector<std::string> PayingFlow::Declared() {
    std::vector<std::string> names;
    for (const auto& [name, flow] : Flows()) {
        if (flow->use == ForPlayers) names.push_back(name);
    }
    return names;
}

Claim Claim::Order(OrderRecord& record, std::string orderId) {
    Claim claim(Kind::Order);
    // The record is held by reference and must outlive the claim; the id is copied.
    claim.isPaid = [&record, orderId] { return !orderId.empty() && record.IsGranted(orderId); };
    claim.record = [&record, orderId] {
        if (!orderId.empty()) record.Grant(orderId);
    };
    return claim;
}

Claim Claim::Period(std::function<bool()> isDue, std::function<void()> pay) {
    Claim claim(Kind::Period);
    claim.isPaid = [isDue = std::move(isDue)] { return !isDue(); };
    claim.record = std::move(pay);
    return claim;
}

Claim Claim::Counter(Stored<int> counter, int step, std::function<void()> moveOn) {
    Claim claim(Kind::Counter);
    // With step 3, a counter at 3 pays and moves to 4; a second settlement for step 3 then reads 4
    // and finds it paid.
    claim.isPaid = [counter, step] { return counter.Get() != step; };
    claim.record = moveOn ? std::move(moveOn) : std::function<void()>([counter, step] { counter = step + 1; });
    return claim;
}

Settled Settle(const Settlement& settlement) {
    if (settlement.claim.IsPaid()) return Settled::PaidAlready;
    const bool isOutermost = depth == 0;
    // Marks where this settlement's tells begin: if two wait already and this one adds a third
    // before failing, the list is cut back to two.
    const std::size_t told = tells.size();
    bool isSaved = false;
    ++depth;
    try {
        const auto steps = [&] {
            const Settling settling;
            Step(settlement, "price", [&] {
                if (settlement.price) settlement.price(settling);
            });
            Step(settlement, "claim", [&] { settlement.claim.Record(); });
            Step(settlement, "goods", [&] {
                if (settlement.goods) settlement.goods(settling);
            });
        };
        if (settlement.flow.GetSaving() == PayingFlow::AtOnce)
            isSaved = PlayerStore::SaveTogether(steps);
        else
            PlayerStore::ChangeTogether(steps);
    } catch (const std::exception& error) {
        --depth;
        tells.resize(told);
        // Within another, the whole of that one is undone: it must not keep a price without these goods.
        if (!isOutermost || dynamic_cast<const std::bad_alloc*>(&error)) throw;
        Log::Error("Nothing of {} is kept: {}", settlement.flow.Name(), error.what());
        try {
            const auto* refusal = dynamic_cast<const SettlementRefused*>(&error);
            // The depth is lowered by now, so a listener that settles something starts an
            // outermost settlement.
            PayingFlow::OnUndone(settlement.flow, refusal ? refusal->textKey : std::string());
        } catch (const std::exception& toast) {
            Log::Error("The player cannot be told: {}", toast.what());
        }
        return Settled::Undone;
    }
    // Lowered before the tells run, so that what they pass to AfterSettling runs at once.
    --depth;
    // The campaign that plays every flow reads this line.
    Log::Info("settled {}", settlement.flow.Name());
    if (!isOutermost) return Settled::Joined;
    TellAll();
    return isSaved ? Settled::Saved : Settled::Unsaved;
}

void AfterSettling(std::function<void()> tell) {
    if (depth == 0) return tell();
    tells.push_back(std::move(tell));
}

bool IsSettling() {
    return depth > 0;
}

void StoredValueBeyond(std::string_view key, std::string_view value, std::string_view rule) {
    const std::string message = fmt::format("{} set to {}, beyond {}", key, value, rule);
    if (depth > 0) throw StoredValueError(message);
    Log::Warning("{}: the nearest value that it allows is kept", message);
}

void SetSettlementStrike(std::optional<SettlementStrike> newStrike) {
    strike = std::move(newStrike);
}

bool SettlementStrikeFromEnvironment() {
    const char* text = std::getenv("FLOE_SETTLE_STRIKE");
    if (!text || !*text) return false;
    const std::vector<std::string_view> parts = Split(text, ':');
    // As an example, "daily-gift:goods:after" lets the goods of daily-gift be given, then throws,
    // so their undoing is exercised.
    if (parts.size() != 3 || (parts[2] != "before" && parts[2] != "after")) {
        throw std::invalid_argument("FLOE_SETTLE_STRIKE is FLOW:STEP:before or FLOW:STEP:after");
    }
    SetSettlementStrike(SettlementStrike{std::string(parts[0]), std::string(parts[1]), parts[2] == "after"});
    return true;
}
