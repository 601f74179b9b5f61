#include "phone/services/StoreLedger.h"

#include <charconv>

#include "engine/core/DateTime.h"
#include "phone/PhoneFile.h"

namespace {

constexpr std::string_view FileName = "purchases";
/// An order is a few hundred bytes, and a plan bought every week for years makes some hundreds of them.
constexpr PhoneFile::Limits Limits{.bytes = std::size_t(1) << 20, .elements = 50'000};
constexpr std::int64_t SecondsPerDay = 86'400;
// The calendar that the game can read, from the first day of year 1 to the last of year 9999, in Unix seconds.
constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t LastSecond = 253'402'300'799;
/// How far behind the store's clock a moment may lie and still be taken for now, as the game's clock may differ.
constexpr std::int64_t NowSlack = SecondsPerDay;

std::int64_t UnixNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerSecond;
}

/// One paid period of a plan, as the game is told of it.
struct Period {
    std::string productID;
    std::string orderID;
    std::int64_t purchaseDate = 0;
    std::int64_t expirationDate = 0;
    bool renews = true;

    RECORD(Period, productID, orderID, purchaseDate, expirationDate, renews)
};

/// A renewal lasts as long as the first period, and at least a day.
std::int64_t RenewalLength(const StoreLedger::Order& plan) {
    return std::max(plan.expirationDate - plan.purchaseDate, SecondsPerDay);
}

/// The first period is 0. Only the last one may still renew.
Period PeriodOf(const StoreLedger::Order& plan, std::int64_t number) {
    const bool renews = plan.renews && number == plan.renewals;
    if (number == 0) return {plan.productID, plan.orderID, plan.purchaseDate, plan.expirationDate, renews};
    const std::int64_t start = plan.expirationDate + (number - 1) * RenewalLength(plan);
    return {plan.productID, fmt::format("{}.{}", plan.orderID, number), start, start + RenewalLength(plan), renews};
}

/// The number of the period that holds the moment, if the plan has one. A plan that starts after now was bought before
/// the clock was set back: it holds now, and whatever comes before its end.
std::optional<std::int64_t> PeriodAt(const StoreLedger::Order& plan, std::int64_t moment) {
    if (moment < std::min(plan.purchaseDate, UnixNow() - NowSlack)) return std::nullopt;
    // The period that the clock had reached before it was set back.
    if (moment < plan.purchaseDate) return plan.renewals;
    if (moment < plan.expirationDate) return 0;
    const std::int64_t number = 1 + (moment - plan.expirationDate) / RenewalLength(plan);
    return number <= plan.renewals ? std::optional(number) : std::nullopt;
}

std::int64_t EndOf(const StoreLedger::Order& plan) {
    return PeriodOf(plan, plan.renewals).expirationDate;
}

/// Within the calendar, with no sum below able to leave it, let alone an int64.
bool IsReadable(const StoreLedger::Order& plan) {
    return plan.purchaseDate >= FirstSecond && plan.purchaseDate <= plan.expirationDate &&
           plan.expirationDate <= LastSecond;
}

/// The most renewals that end within the calendar.
std::int64_t MostRenewals(const StoreLedger::Order& plan) {
    return (LastSecond - plan.expirationDate) / RenewalLength(plan);
}

/// Of one of its renewals, the plan's own id and then a dot and the period's number.
std::optional<std::int64_t> PeriodWithId(const StoreLedger::Order& plan, std::string_view orderId) {
    if (orderId == plan.orderID) return 0;
    if (!orderId.starts_with(plan.orderID) || !orderId.substr(plan.orderID.size()).starts_with('.')) return {};
    const std::string_view digits = orderId.substr(plan.orderID.size() + 1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool isNumber = error == std::errc() && end == digits.data() + digits.size();
    return isNumber && number >= 1 && number <= plan.renewals ? std::optional(number) : std::nullopt;
}

}  // namespace

StoreLedger StoreLedger::Load() {
    StoreLedger ledger = PhoneFile::Load<StoreLedger>(FileName, Limits);
    // Whatever the file says. Save writes nothing else.
    const std::size_t refused = std::erase_if(ledger.orders, std::not_fn(IsReadable));
    if (refused > 0) Log::Warning("{} orders of the store lie outside the calendar, and are dropped", refused);
    for (Order& plan : ledger.orders) plan.renewals = std::clamp<std::int64_t>(plan.renewals, 0, MostRenewals(plan));
    ledger.purchaseCount = std::max<std::int64_t>(ledger.purchaseCount, 0);
    return ledger;
}

bool StoreLedger::Owns(const std::string& productId) {
    Renew();
    const auto isRunning = [&](const Order& plan) { return plan.productID == productId && UnixNow() < EndOf(plan); };
    return owned.contains(productId) || std::ranges::any_of(orders, isRunning);
}

bool StoreLedger::HasEverSubscribed(const std::string& productId) const {
    return std::ranges::count(orders, productId, &Order::productID) > 0;
}

std::optional<StoreLedger::Purchase> StoreLedger::Charge(const std::string& productId, int periodDays,
                                                         bool isConsumable) {
    // Each order has a number of its own, or the game would take the next one for this one handed over again, and
    // pay nothing for it: with no number left, nothing is charged.
    if (purchaseCount == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    const StoreLedger before = *this;
    ++purchaseCount;
    Purchase purchase{fmt::format("purchase-{}-{}", UnixNow(), purchaseCount), productId};
    if (periodDays > 0) {
        AddPlan(productId, UnixNow(), periodDays * SecondsPerDay);
        purchase.orderID = orders.back().orderID;
    } else if (!isConsumable) {
        owned.insert(productId);
    }
    pending.push_back(purchase);
    // A plan that would end past the calendar is not sold.
    if (Save()) return purchase;
    *this = before;
    return std::nullopt;
}

bool StoreLedger::Acknowledge(const std::string& orderId) {
    const std::vector<Purchase> before = pending;
    if (std::erase_if(pending, [&](const Purchase& purchase) { return purchase.orderID == orderId; }) == 0) return true;
    if (Save()) return true;
    pending = before;
    return false;
}

void StoreLedger::EndSubscriptions(bool isImmediately) {
    Renew();
    const std::int64_t now = UnixNow();
    // By index: a plan cut short in a renewal leaves that period as a plan of its own.
    for (std::size_t index = 0, count = orders.size(); index < count; ++index) {
        orders[index].renews = false;
        if (!isImmediately || EndOf(orders[index]) <= now) continue;
        const Order plan = orders[index];
        if (now < plan.expirationDate) {
            // A plan that starts after now, as the clock was set back, ends before it has begun.
            orders[index].purchaseDate = std::min(plan.purchaseDate, now);
            orders[index].expirationDate = now;
            orders[index].renewals = 0;
            continue;
        }
        const Period cut = PeriodOf(plan, *PeriodAt(plan, now));
        orders[index].renewals = *PeriodAt(plan, now) - 1;
        orders.push_back({plan.productID, cut.orderID, cut.purchaseDate, now, false});
    }
    Save();
}

std::string StoreLedger::NewestPeriod(const auto& findPeriod) {
    Renew();
    std::optional<Period> newest;
    for (const Order& plan : orders) {
        const std::optional<std::int64_t> number = findPeriod(plan);
        if (!number) continue;
        const Period period = PeriodOf(plan, *number);
        if (!newest || period.purchaseDate >= newest->purchaseDate) newest = period;
    }
    return newest ? PhoneFile::ToJson(*newest) : "";
}

std::string StoreLedger::OrderAt(double unixSeconds) {
    const auto moment = static_cast<std::int64_t>(unixSeconds);
    return NewestPeriod([&](const Order& plan) { return PeriodAt(plan, moment); });
}

std::string StoreLedger::OrderWithId(const std::string& orderId) {
    return NewestPeriod([&](const Order& plan) { return PeriodWithId(plan, orderId); });
}

std::string StoreLedger::LastOrder() {
    return NewestPeriod([](const Order& plan) { return std::optional(plan.renewals); });
}

std::string StoreLedger::PurchaseData(const std::string& productId, const std::string& orderId) {
    nlohmann::ordered_json data{{"productId", productId}};
    if (!orderId.empty()) data["orderId"] = orderId;
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void StoreLedger::Renew() {
    const std::int64_t now = UnixNow();
    bool hasRenewed = false;
    // By index: a plan that renews into the calendar's end leaves its last period as a plan of its own.
    for (std::size_t index = 0, count = orders.size(); index < count; ++index) {
        if (!orders[index].renews || now < EndOf(orders[index])) continue;
        // The period that holds the present, however far the clock has jumped.
        const std::int64_t reached = 1 + (now - orders[index].expirationDate) / RenewalLength(orders[index]);
        const std::int64_t most = MostRenewals(orders[index]);
        orders[index].renewals = std::min(reached, most);
        hasRenewed = true;
        if (reached <= most) continue;
        // The calendar ends within it, and so does the plan: what the reader could not hold is never written.
        orders[index].renews = false;
        const Period last = PeriodOf(orders[index], most + 1);
        orders.push_back({last.productID, last.orderID, last.purchaseDate, LastSecond, false});
    }
    if (hasRenewed) Save();
}

void StoreLedger::AddPlan(const std::string& productId, std::int64_t start, std::int64_t length) {
    // Numbered as the purchase, which no order shares.
    orders.push_back({productId, fmt::format("order-{}-{}", start, purchaseCount), start, start + length});
}

bool StoreLedger::Save() const {
    const auto isKept = [](const Order& plan) {
        return IsReadable(plan) && plan.renewals >= 0 && plan.renewals <= MostRenewals(plan);
    };
    if (!std::ranges::all_of(orders, isKept) || purchaseCount < 0) {
        Log::Warning("A plan of the store would lie outside the calendar, and is not written");
        return false;
    }
    return PhoneFile::Save(FileName, Limits, *this);
}
