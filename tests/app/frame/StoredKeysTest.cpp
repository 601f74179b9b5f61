/*
 * Checks the registry of stored keys: which declarations it refuses because a key would belong to
 * two of them, how a key leads back to its declaration, and how a stored value is read through its
 * rule. Declarations register when constructed and leave when destroyed, so a temporary built
 * inside `Refusal` is tried against those alive in the test and those of the game. Reading through
 * a declaration leaves the store as it was, whereas `Use` writes back what the rule made of the
 * value.
 */
#include <gmock/gmock.h>

#include "engine/storage/PlayerStore.h"
#include "frame/data/Stored.h"
#include "harness/StoredChecks.h"

// Each declaration here is made and let go of within its test, so that the suite runs again in the same process.

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class StoredKeysTest : public testing::Test {
protected:
    // Empties the whole store, so that no value set here reaches the next test.
    ~StoredKeysTest() override { PlayerStore::DeleteAll(); }

    /// The message of the refusal, or nothing if the declaration was made.
    static std::optional<std::string> Refusal(const std::function<void()>& declare) {
        // The count must be the same afterwards on both paths, so `declare` may build only
        // temporaries, or join members to a family that lives outside it: joining adds no
        // declaration.
        const std::size_t before = StoredKeys::All().size();
        try {
            declare();
        } catch (const std::logic_error& error) {
            EXPECT_EQ(StoredKeys::All().size(), before) << "a refused declaration stays";
            return error.what();
        }
        EXPECT_EQ(StoredKeys::All().size(), before) << "a declaration outlives what made it";
        return std::nullopt;
    }
};

TEST_F(StoredKeysTest, AKeyThatAnotherDeclarationTakesIsRefused) {
    EXPECT_GT(StoredKeys::All().size(), 100u);
    // The texts are only parts of the full message. "{}_level" with the member "consumable" claims
    // "consumable_level", which the open family of that same pattern already covers. The last case
    // names no owner because more than one declaration meets it.
    const struct {
        const char* name;
        std::function<void()> declare;
        const char* message;
    } cases[] = {
        {"the same key", [] { Stored<int>("coins_count", StoredRule::Count()); }, "taken already by coins_count"},
        {"a named family's member", [] { Stored<int>("consumable_Heart", StoredRule::Count()); },
         "taken already by consumable_{}"},
        {"the same pattern", [] { StoredFamily<int>("consumable_{}", StoredRule::Count()); },
         "taken already by consumable_{}"},
        {"a family that takes a named one's member",
         [] { StoredFamily<int>("reward_Complete{}", StoredRule::Count()); }, "taken already by reward_{}"},
        {"a named family whose member another takes",
         [] { StoredFamily<int>::Named("{}_level", StoredRule::Count(), {"consumable"}); },
         "taken already by {}_level"},
        // It meets the levels of upgrades ("quest_x_level") and the quests' progress alike.
        {"an open family that others meet", [] { StoredFamily<int>("quest_{}", StoredRule::Count()); },
         "quest_{} is taken already by"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Refusal(test.declare), Optional(HasSubstr(test.message))) << test.name;
    }
}

TEST_F(StoredKeysTest, OpenFamiliesMeetWhereTheirPatternsCanShareAKey) {
    // An open family lists no names, so two patterns collide as soon as one key could fit both.
    // "pro{}ank" does so at "probe_a_rank", with "be_a_r" in its gap; "probe_{}_ran" cannot, as
    // its keys end in "n" and these in "k".
    const StoredFamily<int> ranks{"probe_{}_rank", StoredRule::Count()};
    const struct {
        const char* pattern;
        bool meets;
    } cases[] = {
        {"probe_{}_rank", true}, {"probe_a{}_rank", true}, {"{}_rank", true},
        {"probe_{}nk", true},    {"pro{}ank", true},       {"probe_{}_ranks", false},
        {"prob{}_rang", false},  {"other_{}_rank", false}, {"probe_{}_ran", false},
    };
    for (const auto& test : cases) {
        // The temporary is gone before the next pattern is tried, so patterns that would meet each
        // other are still judged against `ranks` alone.
        const auto refusal = Refusal([&] { StoredFamily<int>(test.pattern, StoredRule::Count()); });
        EXPECT_EQ(refusal.has_value(), test.meets) << test.pattern;
        if (test.meets) {
            EXPECT_THAT(refusal, Optional(HasSubstr("taken already by probe_{}_rank"))) << test.pattern;
        }
    }
}

TEST_F(StoredKeysTest, AMemberThatAnotherDeclarationTakesIsRefusedWhenItJoins) {
    // This pattern could fit any key, yet declaring it is accepted; collisions are looked for when
    // a member joins through `[]`.
    const StoredFamily<bool> products{"{}", StoredRule::Flag()};
    EXPECT_THAT(Refusal([&] { products["coins_count"]; }), Optional(HasSubstr("taken already by coins_count")));
    // Joining claims the key for the family, which is why the single declaration below is refused
    // in its name.
    products["probe.product"];
    EXPECT_THAT(Refusal([] { Stored<bool>("probe.product", StoredRule::Flag()); }),
                Optional(HasSubstr("taken already by {}")));

    // A named family admits just the names it lists: "two" is refused, while asking for "one" is
    // no collision with the family itself.
    const StoredFamily<int> named = StoredFamily<int>::Named("probe_{}_count", StoredRule::Count(), {"one"});
    EXPECT_THAT(Refusal([&] { named["two"]; }), Optional(HasSubstr("probe_two_count")));
    EXPECT_EQ(Refusal([&] { named["one"]; }), std::nullopt);
}

TEST_F(StoredKeysTest, ALetGoDeclarationCanBeMadeAgain) {
    for (int time = 0; time < 2; ++time) {
        const Stored<int> key{"probe_count", StoredRule::Count()};
        // The copy shares the declaration of `key`, so one match is found for two objects. Both
        // must release it by the end of the round, or the second round would be refused.
        const Stored<int> copy = key.Or(3);
        EXPECT_EQ(StoredKeys::Matching("probe_count").size(), 1u);
    }
    EXPECT_THAT(StoredKeys::Matching("probe_count"), IsEmpty());
}

TEST_F(StoredKeysTest, AKeyIsMatchedByItsDeclarationOrItsFamily) {
    EXPECT_EQ(StoredKeys::Matching("coins_count").size(), 1u);
    EXPECT_EQ(StoredKeys::Matching("consumable_Magnet").at(0)->key, "consumable_{}");
    EXPECT_THAT(StoredKeys::Matching("consumable_"), IsEmpty());
    EXPECT_THAT(StoredKeys::Matching("consumable_Nothing"), IsEmpty());
    EXPECT_THAT(StoredKeys::Matching("a_key_that_nothing_declares"), IsEmpty());
}

TEST_F(StoredKeysTest, TheCheckReadsAMemberWithinItsOwnTableAndChangesNothing) {
    const StoredFamily<int> ranks{"probe_{}_rank", StoredRule::Level()};
    // A level has no upper bound until a table gives one, so `[]` refuses the member and `Within`
    // has to bring it in.
    EXPECT_THAT(Refusal([&] { ranks["a"]; }), Optional(HasSubstr("its own table")));
    const std::string key = "probe_a_rank";
    const StoredKeys::Declaration& declaration = *StoredKeys::Matching(key).at(0);
    PlayerStore::SetInt(key, 2);
    // Before the member has a table nothing reads it, so neither does the check.
    EXPECT_TRUE(declaration.RuleOf(key)->NeedsTable());
    EXPECT_THAT(StoredKeys::KnownKeys(), testing::Not(testing::Contains(key)));

    EXPECT_EQ(ranks.Within("a", 3).Get(), 2);
    EXPECT_THAT(StoredKeys::KnownKeys(), testing::Contains(key));
    // With the bound 3, a stored 9 reads as 3 and -1 as 0, while the store keeps the raw number.
    for (const auto& [stored, read] : {std::pair{2, 2}, {3, 3}, {9, 3}, {-1, 0}}) {
        PlayerStore::SetInt(key, stored);
        EXPECT_EQ(declaration.Read(key), StoredValue(read)) << stored;
        EXPECT_EQ(FirstBreach({{key, stored}}), std::nullopt) << stored;
        EXPECT_EQ(PlayerStore::GetInt(key), stored) << "the check wrote";
    }
    // The game itself stores back what the rule made of it.
    EXPECT_EQ(declaration.Use(key), StoredValue(0));
    // The loop left -1 in the store, so this 0 was written by `Use`.
    EXPECT_EQ(PlayerStore::GetInt(key), 0);
}

TEST_F(StoredKeysTest, TheCheckFindsAValueReadOutsideItsRule) {
    // A default outside the rule, as a mistaken declaration would have, is what a damaged value reads as.
    const Stored<float> share{"probe_share", StoredRule::Measure(0, 1), 5};
    const Stored<std::string> name{"probe_name", StoredRule::Text(4), "too long"};
    PlayerStore::SetFloat("probe_share", 0.5f);
    PlayerStore::SetString("probe_name", "ok");
    // Values within their rules are read as they are, so the bad defaults go unnoticed here.
    EXPECT_EQ(FirstBreach({{"probe_share", 0.5f}, {"probe_name", "ok"}}), std::nullopt);
    PlayerStore::SetFloat("probe_share", std::numeric_limits<float>::quiet_NaN());
    // The 0 passed in would satisfy the rule; the breach comes from the store, where NaN is
    // rejected and the default 5 read instead.
    EXPECT_THAT(FirstBreach({{"probe_share", 0.f}}), Optional(HasSubstr("probe_share reads as 5")));
    PlayerStore::SetString("probe_name", "longer");
    // "longer" has 6 bytes against a limit of 4, so the default is read, itself 8 bytes long.
    EXPECT_THAT(FirstBreach({{"probe_name", ""}}), Optional(HasSubstr("probe_name reads as 8 bytes")));
    EXPECT_THAT(FirstBreach({{"probe_undeclared", 1}}), Optional(HasSubstr("declared 0 times")));
}

}  // namespace
