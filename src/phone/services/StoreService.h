#pragma once

#include "phone/PhoneService.h"
#include "phone/services/StoreLedger.h"

/// The in-app store. It sells what data/phone/store.yaml lists, for no money at all.
///
/// As a real store does, it hands a purchase over again at every start until the game acknowledges it, which the game
/// does once a save holds what it granted, and restores the one-time items at start.
class StoreService final : public PhoneService {
public:
    struct Product {
        String id;     ///< Without the application's prefix.
        String price;  ///< In dollars: "0.99".
        String title;
        String description;
        int periodDays = 0;     ///< Of a subscription plan.
        bool hasTrial = false;  ///< Its first period is free, until the plan is first bought.

        RECORD(Product, id, price, title, description, periodDays, hasTrial)
    };

    explicit StoreService(PhoneParts& parts);
    ~StoreService() override;

    void Update(float realDeltaTime) override;

private:
    void DefineCatalogue();
    void DefinePurchases();
    void DefineSubscriptions();

    /// Null unless the game has asked for the product, and it exists.
    const Product* Find(const String& productId) const;
    void RequestProducts(const JavaStrings& productIds, int count);
    void Purchase(const String& productId, const String& rewardId);
    void Complete(const String& productId, const String& rewardId);
    void HandOver(const StoreLedger::Purchase& purchase, const String& rewardId);
    /// Those pending from earlier runs, and the one-time items, once the game has asked for them.
    void HandOverAtStart();
    void Restore();
    bool IsTrial(const String& productId);
    /// The ledger, once the subscription switch has had its say.
    StoreLedger& Ledger();

    std::map<String, Product> catalogue;  ///< By product id.
    std::set<String> described;
    JavaStrings consumables;
    StoreLedger ledger = StoreLedger::Load();
    std::set<String> handedOver;  ///< Orders, in this run.
    std::set<String> restoredAtStart;
    std::optional<StoreLedger::Purchase> handingOver;
    Proxy productReceived, purchased, purchaseFailed, restored, historyLoaded;
};
