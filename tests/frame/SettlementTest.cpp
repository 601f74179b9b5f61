#include <gmock/gmock.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "frame/data/Settlement.h"
#include "frame/render/textures/TextureFormat.h"
#include "support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const PayingFlow TestFlow{"settlement-test", PayingFlow::ForDevelopment};
const PayingFlow InnerFlow{"settlement-test-inner", PayingFlow::ForDevelopment};

const Stored<bool> skin{"settlement_test_skin", StoredRule::Flag()};
const Stored<int> step{"settlement_test_step", StoredRule::Amount(0, 3)};
const Stored<std::string> name{"settlement_test_name", StoredRule::Text(8)};
const Stored<float> share{"settlement_test_share", StoredRule::Measure(0, 1)};
const Stored<DateTime> due{"settlement_test_due", StoredRule::DueTime(TimeSpan::FromDays(1))};
const Stored<TextureFormat> format{"settlement_test_format", StoredRule::Choice()};

/// Far beyond any day that a reward could fall due.
DateTime FarAhead() {
    return DateTime::UtcNow().AddDays(400);
}

class SettlementTest : public testing::Test {
protected:
    void SetUp() override {
        PlayerStore::Open(folder.Path());
        PlayerStore::SetInt("coins", 100);
        ASSERT_TRUE(PlayerStore::Save());
    }
    void TearDown() override {
        SetSettlementStrike(std::nullopt);
        PlayerStore::Close();
    }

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
// without the claim that stops them being paid again; and nothing hears of them before the disk holds them all.
TEST_F(SettlementTest, TheDiskHoldsAllOfItOrNoneOfItBeforeAnythingIsTold) {
    std::vector<std::string> seen;
    std::vector<std::string> told;
    Settled inner = Settled::Undone;
    EXPECT_EQ(Settle({.flow = TestFlow,
                      .price =
                          [&](const Settling&) {
                              PlayerStore::SetInt("coins", 40);
                              AfterSettling([&] { told.push_back(OnDisk()); });
                              seen.push_back(SaveAndLook());
                          },
                      .goods =
                          [&](const Settling&) {
                              inner = Settle({.flow = InnerFlow,
                                              .goods = [](const Settling&) { PlayerStore::SetInt("skin", 1); },
                                              .claim = Claim::Nothing("a test")});
                              seen.push_back(SaveAndLook());
                          },
                      .claim = Claim::Once(skin, true,
                                           [&] {
                                               skin = true;
                                               seen.push_back(SaveAndLook());
                                           })}),
              Settled::Saved);
    EXPECT_EQ(inner, Settled::Joined);
    ASSERT_EQ(seen.size(), 3u);
    for (const std::string& disk : seen) {
        EXPECT_THAT(disk, HasSubstr(R"("coins": 100)"));
        EXPECT_THAT(disk, Not(HasSubstr("skin")));
    }
    ASSERT_EQ(told.size(), 1u);
    for (const std::string& disk : {told[0], OnDisk()}) {
        EXPECT_THAT(disk, HasSubstr(R"("coins": 40)"));
        EXPECT_THAT(disk, HasSubstr(R"("skin": 1)"));
        EXPECT_THAT(disk, HasSubstr(R"("settlement_test_skin": 1)"));
    }
}

// Whichever step fails, and wherever, nothing of the settlement is kept or told, and the one that it was settled
// within is undone with it: a price must not stay paid for goods that were taken back.
TEST_F(SettlementTest, AStepThatFailsLeavesNothingKeptOrTold) {
    struct Case {
        const char* name;
        Settlement::Step fail;
    };
    const Case cases[] = {
        {"a throw", [](const Settling&) { throw std::runtime_error("the goods are gone"); }},
        {"a text beyond its rule", [](const Settling&) { name = "far too long a name"; }},
        {"an amount beyond its rule", [](const Settling&) { step = 4; }},
        {"a measure beyond its rule", [](const Settling&) { share = 1.5f; }},
        {"a date beyond its rule", [](const Settling&) { due = FarAhead(); }},
        {"an enumerator that its enumeration lacks", [](const Settling&) { format = static_cast<TextureFormat>(99); }},
        {"a settlement within that fails",
         [](const Settling&) {
             (void)Settle({.flow = InnerFlow,
                           .goods = [](const Settling&) { throw std::runtime_error("inner"); },
                           .claim = Claim::Nothing("a test")});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        int told = 0;
        EXPECT_EQ(Settle({.flow = TestFlow,
                          .price =
                              [&](const Settling&) {
                                  PlayerStore::SetInt("coins", 40);
                                  AfterSettling([&] { ++told; });
                              },
                          .goods = each.fail,
                          .claim = Claim::Once(skin, true)}),
                  Settled::Undone);
        EXPECT_EQ(PlayerStore::GetInt("coins"), 100);
        EXPECT_FALSE(skin);
        EXPECT_FALSE(name.Exists());
        EXPECT_FALSE(step.Exists());
        EXPECT_FALSE(due.Exists());
        EXPECT_FALSE(format.Exists());
        EXPECT_EQ(told, 0);
    }
    EXPECT_EQ(Settle({.flow = TestFlow,
                      .price = [](const Settling&) { PlayerStore::SetInt("coins", 40); },
                      .claim = Claim::Nothing("a test")}),
              Settled::Saved);
    EXPECT_THAT(OnDisk(), HasSubstr(R"("coins": 40)"));
}

// Outside a settlement a value beyond its rule is the nearest that the rule allows, or the one before it, and never
// the default in its place; and each says so in the log.
TEST_F(SettlementTest, AValueBeyondItsRuleOutsideASettlementKeepsItsNearest) {
    std::vector<std::string> warnings;
    const Log::Sink before = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    name = "ada";
    name = "far too long a name";
    EXPECT_EQ(name.Get(), "ada");
    step = 2;
    step = 9;
    EXPECT_EQ(step.Get(), 3);
    share = 7.0f;
    EXPECT_EQ(share.Get(), 1.0f);
    share = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(share.Get(), 1.0f);
    const DateTime set = FarAhead();
    due = set;
    EXPECT_LT(due.Get(), set);
    EXPECT_GT(due.Get(), DateTime::UtcNow());
    format = TextureFormat::RGB24;
    format = static_cast<TextureFormat>(99);
    EXPECT_EQ(format.Get(), TextureFormat::RGB24);
    Log::SetSink(before);

    ASSERT_EQ(warnings.size(), 6u);
    for (const char* key : {"settlement_test_name", "settlement_test_step", "settlement_test_share",
                            "settlement_test_share", "settlement_test_due", "settlement_test_format"}) {
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
            return line.starts_with(key) && line.find("the nearest value that it allows is kept") != line.npos;
        })) << key;
    }
}

// A claim paid already pays nothing, and says so; each kind is paid once it is recorded.
TEST_F(SettlementTest, AClaimPaysOnce) {
    struct Record final : OrderRecord {
        bool IsGranted(const std::string& orderId) const override { return granted.contains(orderId); }
        void Grant(const std::string& orderId) override { granted.insert(orderId); }
        std::set<std::string> granted;
    } orders;
    bool isDue = true;
    const Stored<int> counter{"settlement_test_counter", StoredRule::Count()};
    const std::pair<const char*, std::function<Claim()>> claims[] = {
        {"an order", [&] { return Claim::Order(orders, "order-1"); }},
        {"a period", [&] { return Claim::Period([&] { return isDue; }, [&] { isDue = false; }); }},
        {"a flag", [] { return Claim::Once(skin, true); }},
        {"a step of a counter", [&] { return Claim::Counter(counter, 0); }},
    };
    for (const auto& [kind, claim] : claims) {
        SCOPED_TRACE(kind);
        int paid = 0;
        for (const Settled expected : {Settled::Saved, Settled::PaidAlready}) {
            EXPECT_EQ(Settle({.flow = TestFlow, .goods = [&](const Settling&) { ++paid; }, .claim = claim()}),
                      expected);
        }
        EXPECT_EQ(paid, 1);
    }
    // An order without an id is paid as it comes.
    EXPECT_EQ(Settle({.flow = TestFlow, .claim = Claim::Order(orders, "")}), Settled::Saved);
    EXPECT_EQ(Settle({.flow = TestFlow, .claim = Claim::Order(orders, "")}), Settled::Saved);
}

// A step struck on purpose, before or after it, undoes the settlement as any failure does; other flows are untouched.
TEST_F(SettlementTest, AStruckStepUndoesItsFlowAlone) {
    for (const char* which : {"price", "goods", "claim"}) {
        for (const bool isAfter : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", which, isAfter));
            SetSettlementStrike(SettlementStrike{"settlement-test", which, isAfter});
            const auto pay = [](const PayingFlow& flow) {
                return Settle({.flow = flow,
                               .price = [](const Settling&) { PlayerStore::SetInt("coins", 40); },
                               .claim = Claim::Nothing("a test")});
            };
            EXPECT_EQ(pay(TestFlow), Settled::Undone);
            EXPECT_EQ(PlayerStore::GetInt("coins"), 100);
            EXPECT_EQ(pay(InnerFlow), Settled::Saved);
            PlayerStore::SetInt("coins", 100);
        }
    }
}

// Every settlement says what stops it paying twice, if only that nothing can: leaving the claim out does not compile.
template <class Payment>
concept NamesNoClaim = requires(const PayingFlow& flow) {
    Payment{.flow = flow};
};
template <class Payment>
concept NamesAClaim = requires(const PayingFlow& flow) {
    Payment{.flow = flow, .claim = Claim::Nothing("")};
};
static_assert(NamesAClaim<Settlement> && !NamesNoClaim<Settlement>);
static_assert(!std::is_default_constructible_v<Claim>);

// A flow that pays many times a minute changes the save at once, and leaves the writing to the autosave.
TEST_F(SettlementTest, AFlowSavedWithTheAutosavePaysAtOnceAndWritesNothing) {
    static const PayingFlow often{"settlement-test-often", PayingFlow::ForDevelopment, PayingFlow::WithTheAutosave};
    const std::string before = OnDisk();
    bool told = false;
    EXPECT_EQ(Settle({.flow = often,
                      .goods =
                          [&](const Settling&) {
                              PlayerStore::SetInt("coins", 150);
                              AfterSettling([&] { told = true; });
                          },
                      .claim = Claim::Nothing("a test")}),
              Settled::Unsaved);
    EXPECT_TRUE(told);
    EXPECT_EQ(PlayerStore::GetInt("coins"), 150);
    EXPECT_EQ(OnDisk(), before);
    EXPECT_THAT(SaveAndLook(), HasSubstr("150"));
}

}  // namespace
