/*
 * Checks the registry that every Stored declaration joins, where a key containing {} stands for a
 * whole family of keys.
 */
#include <gmock/gmock.h>

#include "frame/data/Stored.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(StoredKeysTest, EachKeyIsDeclaredOnce) {
    EXPECT_THAT(StoredKeys::Duplicates(), IsEmpty());
    EXPECT_GT(StoredKeys::All().size(), 100u);
}

TEST(StoredKeysTest, ASecondDeclarationOfAKeyOrOfAFamilysMemberIsFound) {
    const Stored<int> again{"coins_count", StoredRule::Count()};
    const Stored<int> member{"consumable_Heart", StoredRule::Count()};
    // The family's pattern overlaps its own member, so two different spellings still count as a
    // duplicate.
    EXPECT_THAT(StoredKeys::Duplicates(),
                UnorderedElementsAre("coins_count and coins_count", "consumable_{} and consumable_Heart"));
}

TEST(StoredKeysTest, AKeyIsMatchedByItsDeclarationOrItsFamily) {
    EXPECT_EQ(StoredKeys::Matching("coins_count").size(), 1u);
    EXPECT_EQ(StoredKeys::Matching("consumable_Magnet").at(0)->key, "consumable_{}");
    // A bare prefix is no member: the braces need at least one character.
    EXPECT_THAT(StoredKeys::Matching("consumable_"), IsEmpty());
    EXPECT_THAT(StoredKeys::Matching("a_key_that_nothing_declares"), IsEmpty());
}

}  // namespace
