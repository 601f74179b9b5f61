#include "phone/services/StoreLedger.h"

#include "engine/core/DateTime.h"
#include "phone/PhoneFile.h"

namespace {

constexpr std::string_view FileName = "purchases";
constexpr std::int64_t SecondsPerDay = 86'400;

std::int64_t UnixNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::TicksPerSecond;
}

}  // namespace

StoreLedger StoreLedger::Load() {
    return PhoneFile::Load<StoreLedger>(FileName);
}

bool StoreLedger::Owns(const std::string& productId) {
    Renew();
    const auto isRunning = [&](const Order& order) {
        return order.productID == productId && UnixNow() < order.expirationDate;
    };
    return owned.contains(productId) || std::ranges::any_of(orders, isRunning);
}

bool StoreLedger::HasEverSubscribed(const std::string& productId) const {
    return std::ranges::count(orders, productId, &Order::productID) > 0;
}

void StoreLedger::AddForGood(const std::string& productId) {
    owned.insert(productId);
    PhoneFile::Save(FileName, *this);
}

void StoreLedger::Subscribe(const std::string& productId, int periodDays) {
    AddOrder(productId, UnixNow(), periodDays * SecondsPerDay);
    PhoneFile::Save(FileName, *this);
}

void StoreLedger::EndSubscriptions(bool isImmediately) {
    Renew();
    for (Order& order : orders) {
        order.renews = false;
        if (isImmediately) order.expirationDate = std::min(order.expirationDate, UnixNow());
    }
    PhoneFile::Save(FileName, *this);
}

std::string StoreLedger::NewestOrder(const auto& isWanted) {
    Renew();
    const Order* newest = nullptr;
    for (const Order& order : orders) {
        if (isWanted(order) && (!newest || order.purchaseDate >= newest->purchaseDate)) newest = &order;
    }
    return newest ? PhoneFile::ToJson(*newest) : "";
}

std::string StoreLedger::OrderAt(double unixSeconds) {
    const auto moment = static_cast<std::int64_t>(unixSeconds);
    return NewestOrder(
        [&](const Order& order) { return order.purchaseDate <= moment && moment < order.expirationDate; });
}

std::string StoreLedger::OrderWithId(const std::string& orderId) {
    return NewestOrder([&](const Order& order) { return order.orderID == orderId; });
}

std::string StoreLedger::LastOrder() {
    return NewestOrder([](const Order&) { return true; });
}

void StoreLedger::Renew() {
    const std::size_t countBefore = orders.size();
    // By index: each renewal is appended, and may be over in its turn.
    for (std::size_t index = 0; index < orders.size(); ++index) {
        if (!orders[index].renews || UnixNow() < orders[index].expirationDate) continue;
        orders[index].renews = false;
        const Order ended = orders[index];
        const std::int64_t length = std::max(ended.expirationDate - ended.purchaseDate, SecondsPerDay);
        AddOrder(ended.productID, ended.expirationDate, length);
    }
    if (orders.size() != countBefore) PhoneFile::Save(FileName, *this);
}

void StoreLedger::AddOrder(const std::string& productId, std::int64_t start, std::int64_t length) {
    orders.push_back({productId, fmt::format("order-{}-{}", start, orders.size() + 1), start, start + length});
}
