#include "phone/services/StoreService.h"

#include "engine/host/Application.h"
#include "engine/scene/FieldValues.h"
#include "phone/PhoneSwitches.h"
#include "phone/screen/PhoneDialog.h"

namespace {

// As the game numbers them.
constexpr int Purchased = 1;
constexpr int AlreadyOwned = 2;
constexpr int Restored = 3;
constexpr int Valid = 1;

std::string PriceText(const StoreService::Product& product) {
    return "$" + product.price;
}

/// The game's callback, with a step of the store's on either side.
class Bracketed final : public JavaProxy {
public:
    Bracketed(Proxy initialGame, Callback<> initialBefore, Callback<> initialAfter)
        : game(std::move(initialGame)), before(std::move(initialBefore)), after(std::move(initialAfter)) {}

    void OnCallback(const JavaArguments& arguments) override {
        before();
        try {
            game->OnCallback(arguments);
        } catch (...) {
            after();
            throw;
        }
        after();
    }

private:
    Proxy game;
    Callback<> before;
    Callback<> after;
};

}  // namespace

StoreService::StoreService(PhoneParts& parts) : PhoneService(parts) {
    std::vector<Product> products;
    ReadValue(Resources::ReadNode("phone/store").value(), products);
    for (const Product& product : products)
        catalogue[fmt::format("{}.iap.{}", Application::Identifier(), product.id)] = product;

    DefineCatalogue();
    DefinePurchases();
    DefineSubscriptions();
}

void StoreService::DefineCatalogue() {
    const auto text = [this](auto read) {
        return [this, read](const String& productId) {
            const Product* product = Find(productId);
            return product ? JavaString(std::invoke(read, *product)) : std::nullopt;
        };
    };
    methods.In("QvStoreManager")
        .Define("QvStoreManagerRequestProducts", this, &StoreService::RequestProducts)
        .Define("QvStoreManagerSetConsumableProducts",
                [this](const JavaStrings& productIds, int /*count*/) { consumables = productIds; })
        .Define("QvStoreManagerIsAvailableProduct",
                [this](const String& productId) { return Find(productId) != nullptr; })
        .Define("QvStoreManagerLocalizedPriceProduct", text(&PriceText))
        .Define("QvStoreManagerPriceCurrencyCodeProduct", text([](const Product&) { return "USD"; }))
        .Define("QvStoreManagerRealPriceProduct", text(&Product::price))
        .Define("QvStoreManagerLocalizedTitleProduct", text(&Product::title))
        .Define("QvStoreManagerLocalizedDescriptionProduct", text(&Product::description));
}

void StoreService::DefinePurchases() {
    methods.In("QvStoreManager")
        .Record<String>("QvStoreManagerSetDeveloperPayload")
        .Define("QvStoreManagerRegisterCallbacks",
                [this](const Proxy& product, const Proxy& success, const Proxy& failure, const Proxy& restore,
                       const Proxy& history) {
                    std::tie(productReceived, purchased, purchaseFailed, restored, historyLoaded) =
                        std::tie(product, success, failure, restore, history);
                })
        .Define("QvStoreManagerCanMakePurchase", [] { return !PhoneSwitches::Is("store", "unavailable"); })
        .Define("QvStoreManagerPurchaseProduct", this, &StoreService::Purchase)
        .Define("QvStoreManagerRestorePurchases", this, &StoreService::Restore)
        .Define("QvStoreManagerGetPurchaseSignature", [](const String& /*productId*/) { return "unsigned"; })
        .Define("QvStoreManagerGetPurchaseData",
                [this](const String& productId) {
                    const bool isHandingOver = handingOver && handingOver->productID == productId;
                    // So that the game can tell an order that it has granted already.
                    return StoreLedger::PurchaseData(productId, isHandingOver ? handingOver->orderID : "");
                })
        .Define("QvStoreManagerAcknowledgePurchase",
                [this](const String& orderId) { return ledger.Acknowledge(orderId); })
        .Define("QvStoreManagerIsPurchaseHistorySupported", [] { return true; });
}

void StoreService::DefineSubscriptions() {
    methods.In("QvStoreManager")
        .Record<JavaStrings, int>("QvStoreManagerSetSubscriptions")
        .Define("QvStoreManagerLoadOwnedSubs", [this] { answers.Post("history loaded", historyLoaded, {true}); })
        .Define("QvStoreManagerIsSubscriptionTrial", this, &StoreService::IsTrial)
        .Define("QvStoreManagerSubscriptionForID",
                [this](const String& orderId) { return Ledger().OrderWithId(orderId); })
        .Define("QvStoreManagerSubscriptionForDate", [this](double seconds) { return Ledger().OrderAt(seconds); })
        .Define("QvStoreManagerLastSubscription", [this] { return Ledger().LastOrder(); });
}

StoreService::~StoreService() = default;

// A cancellation counts from when it was made, not from when the game next asks.
void StoreService::Update(float /*realDeltaTime*/) {
    Ledger();
}

const StoreService::Product* StoreService::Find(const String& productId) const {
    return described.contains(productId) ? &catalogue.at(productId) : nullptr;
}

void StoreService::RequestProducts(const JavaStrings& productIds, int /*count*/) {
    for (const JavaString& productId : productIds) {
        const bool isValid = catalogue.contains(productId.value()) && !PhoneSwitches::Is("store", "unavailable");
        if (isValid) described.insert(*productId);
        answers.Post("product", productReceived, {productId, isValid});
    }
    HandOverAtStart();
}

void StoreService::Purchase(const String& productId, const String& rewardId) {
    const Callback<> fail = [=, this] { answers.Post("purchase failed", purchaseFailed, {productId, rewardId}); };
    const Product* product = Find(productId);
    if (!product || !PhoneSwitches::Is("store", "ready")) return fail();

    String price = PriceText(*product);
    if (product->periodDays > 0) price += fmt::format(" every {} days", product->periodDays);
    // The trial is the plan's first period, so the sheet tells what is charged, and when, before the player agrees.
    if (IsTrial(productId)) price = fmt::format("{} days free, then {}", product->periodDays, price);
    screen.Open(std::make_shared<PhoneDialog>(PhoneDialog::Content{
        .title = product->title,
        .message = product->description,
        .highlight = Ledger().Owns(productId) ? "Already yours" : price,
        .footnote = "This is a stand-in store: no real money is taken, and nothing leaves this computer.",
        .choices = {{"Cancel", fail}, {"Buy", [=, this] { Complete(productId, rewardId); }, true}},
        .onCancel = fail,
    }));
}

void StoreService::Complete(const String& productId, const String& rewardId) {
    if (Ledger().Owns(productId))
        return answers.Post("purchased", purchased, {productId, rewardId, AlreadyOwned, Valid});
    const bool isConsumable = std::ranges::count(consumables, productId) > 0;
    // What cannot be written down is not charged.
    const auto purchase = ledger.Charge(productId, catalogue.at(productId).periodDays, isConsumable);
    if (!purchase) return answers.Post("purchase failed", purchaseFailed, {productId, rewardId});
    HandOver(*purchase, rewardId);
}

void StoreService::HandOver(const StoreLedger::Purchase& purchase, const String& rewardId) {
    handedOver.insert(purchase.orderID);
    const auto before = Bind(this, [this, purchase] { handingOver = purchase; });
    const auto after = Bind(this, [this] { handingOver.reset(); });
    answers.Post("purchased", std::make_shared<Bracketed>(purchased, before, after),
                 {purchase.productID, rewardId, Purchased, Valid});
}

void StoreService::HandOverAtStart() {
    if (!purchased || !PhoneSwitches::Is("store", "ready")) return;
    for (const StoreLedger::Purchase& purchase : ledger.Pending()) {
        if (described.contains(purchase.productID) && !handedOver.contains(purchase.orderID)) HandOver(purchase, "");
    }
    for (const String& productId : ledger.OwnedForGood()) {
        const auto isPending = [&](const StoreLedger::Purchase& each) { return each.productID == productId; };
        if (!described.contains(productId) || std::ranges::any_of(ledger.Pending(), isPending)) continue;
        if (restoredAtStart.insert(productId).second)
            answers.Post("purchased", purchased, {productId, "", Restored, Valid});
    }
}

void StoreService::Restore() {
    const bool isWorking = PhoneSwitches::Is("store", "ready");
    for (const auto& [productId, product] : catalogue) {
        if (isWorking && Ledger().Owns(productId))
            answers.Post("purchased", purchased, {productId, "", Restored, Valid});
    }
    answers.Post("restored", restored, {isWorking});
}

bool StoreService::IsTrial(const String& productId) {
    return catalogue.contains(productId) && catalogue.at(productId).hasTrial && !ledger.HasEverSubscribed(productId);
}

StoreLedger& StoreService::Ledger() {
    if (!PhoneSwitches::Is("subscription", "renew")) {
        ledger.EndSubscriptions(PhoneSwitches::Is("subscription", "expire"));
        // It acts once, so that a plan bought afterwards runs as usual.
        PhoneSwitches::Set("subscription", "renew");
    }
    return ledger;
}
