/*
 * Checks three kinds of price: the dollar table behind store tiers, coin upgrades whose price
 * depends on the level, and gem prices. The fixture tests spawn an item from inline text, grant
 * currency, and push the item through a temporary shop. They then read back the balance and what
 * the purchase left on the item or in the store.
 */
#include "engine/storage/PlayerStore.h"
#include "harness/Grant.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/ShopTest.h"
#include "shop/prices/ShopPriceCoinsLerp.h"
#include "shop/prices/ShopPriceReal.h"
#include "shop/shops/ShopCoinsLerp.h"
#include "shop/shops/ShopGems.h"
#include "support/SceneTest.h"

namespace {

/// For the currencies that no item of the catalogue uses.
class ShopPriceTest : public SceneTest {
protected:
    // Runs before SetUp, so a level such as "wings_level" left by another test can't count towards
    // this one.
    ShopPriceTest() { PlayerStore::DeleteAll(); }

    // The callback writes to a local, so this suits only shops that answer before Buy returns. An
    // empty result, or no answer by then, counts as not sold.
    static bool Sell(Shop&& shop, ShopItem& item) {
        bool isSold = false;
        shop.Initialize(std::vector{Ref(item)});
        shop.Buy(item, [&](const PurchaseResult& result) { isSold = result && result->IsSuccessful(); });
        return isSold;
    }
};

TEST(ShopPriceRealTest, TiersAreDollars) {
    // The first entry spells out std::pair because the element type is deduced from it alone.
    // Tiers outside the table give 0, and so does the gap at 76 between two priced tiers.
    for (const auto& [tier, dollars] : {std::pair(-3, 0.0f),
                                        {0, 0},
                                        {1, 0.99f},
                                        {50, 49.99f},
                                        {51, 54.99f},
                                        {75, 229.99f},
                                        {76, 0},
                                        {77, 239.99f},
                                        {87, 999.99f},
                                        {88, 0}}) {
        EXPECT_FLOAT_EQ(ShopPriceReal::ConvertTierToUSD(tier), dollars) << tier;
    }
}

TEST_F(ShopPriceTest, AnUpgradeCostsItsLevelsPriceUntilTheLastLevel) {
    ShopItem& item = *Spawn(R"(
SaveMeInfo: {shopItemID: wings}
ShopPriceCoinsLerp: {roundValue: 50, maxLevel: 2, price: {min: 100, max: 500}, curve: linear}
)")
                          .GetComponent<ShopItem>();
    const auto& price = *item.GetComponent<ShopPriceCoinsLerp>();
    EXPECT_EQ(price.UpgradePrice(9), price.UpgradePrice(2));

    Grant([](const Settling& settling) { StatisticsManager::AddCoins(2000, settling); });
    EXPECT_TRUE(Sell(ShopCoinsLerp(), item));
    EXPECT_TRUE(Sell(ShopCoinsLerp(), item));
    // 1500 coins remain, well above the configured max of 500, so it is the level cap that refuses
    // this sale.
    EXPECT_FALSE(Sell(ShopCoinsLerp(), item));
    EXPECT_EQ(StatisticsManager::Coins(), 2000 - 150 - 350);
    EXPECT_EQ(PlayerStore::GetInt("wings_level"), 2);
}

TEST_F(ShopPriceTest, GemsAreTakenOnlyWhenTheySuffice) {
    ShopItem& item = *Spawn("{ShopItem: {shopItemID: crown}, ShopPriceGems: {gemsPrice: 30}}").GetComponent<ShopItem>();
    Grant([](const Settling& settling) { StatisticsManager::AddGems(29, settling); });
    EXPECT_FALSE(Sell(ShopGems(), item));
    EXPECT_FALSE(item.IsBought());

    // 29 + 1 meets the price of 30 exactly. The final balance of 0 also shows that the refused
    // sale took nothing.
    Grant([](const Settling& settling) { StatisticsManager::AddGems(1, settling); });
    EXPECT_TRUE(Sell(ShopGems(), item));
    EXPECT_TRUE(item.IsBought());
    EXPECT_EQ(StatisticsManager::Gems(), 0);
}

}  // namespace
