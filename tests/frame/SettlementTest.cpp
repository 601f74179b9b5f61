#include <gmock/gmock.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "frame/data/Settlement.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class SettlementTest : public testing::Test {
protected:
    void SetUp() override {
        PlayerStore::Open(folder.Path());
        PlayerStore::SetInt("coins", 100);
        ASSERT_TRUE(PlayerStore::Save());
    }
    void TearDown() override { PlayerStore::Close(); }

    std::string OnDisk() const { return AtomicFile::Read(folder.Path() / "prefs.json").value_or("missing"); }
    /// Every way in which a step could have the save written: what the disk holds after them.
    std::string SaveAndLook() const {
        PlayerStore::Save();
        PlayerStore::Autosave(60);
        PlayerStore::WaitForWrite();
        return OnDisk();
    }

    TemporaryFolder folder;
};

// Steps that save, or settle something of their own, cannot put on disk the price without the goods, nor the goods
// without the record that stops them being paid again.
TEST_F(SettlementTest, TheDiskHoldsAllOfItOrNoneOfIt) {
    std::vector<std::string> seen;
    bool isInnerSaved = true;
    EXPECT_TRUE(Settle({.price =
                            [&] {
                                PlayerStore::SetInt("coins", 40);
                                seen.push_back(SaveAndLook());
                            },
                        .goods =
                            [&] {
                                isInnerSaved = Settle({.goods = [] { PlayerStore::SetInt("skin", 1); }});
                                seen.push_back(SaveAndLook());
                            },
                        .record =
                            [&] {
                                PlayerStore::SetString("orders", "order-1");
                                seen.push_back(SaveAndLook());
                            }}));
    EXPECT_FALSE(isInnerSaved);
    ASSERT_EQ(seen.size(), 3u);
    for (const std::string& disk : seen) {
        EXPECT_THAT(disk, HasSubstr(R"("coins": 100)"));
        EXPECT_THAT(disk, Not(HasSubstr("skin")));
    }
    const std::string after = OnDisk();
    EXPECT_THAT(after, HasSubstr(R"("coins": 40)"));
    EXPECT_THAT(after, HasSubstr(R"("skin": 1)"));
    EXPECT_THAT(after, HasSubstr(R"("orders": "order-1")"));
}

TEST_F(SettlementTest, AStepThatFailsLeavesNothingOfTheOthers) {
    EXPECT_THROW(Settle({.price = [] { PlayerStore::SetInt("coins", 40); },
                         .goods = [] { throw std::runtime_error("the goods are gone"); }}),
                 std::runtime_error);
    EXPECT_EQ(PlayerStore::GetInt("coins"), 100);
    EXPECT_TRUE(Settle({.price = [] { PlayerStore::SetInt("coins", 40); }}));
    EXPECT_THAT(OnDisk(), HasSubstr(R"("coins": 40)"));
}

}  // namespace
