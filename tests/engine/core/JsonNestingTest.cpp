/*
 * Holds the nesting check to its limit on either side, and has the reader of saves refuse what
 * goes past it.
 */
#include <gmock/gmock.h>

#include "engine/core/JsonNesting.h"
#include "engine/storage/StoredValues.h"

namespace {

std::string Nested(int depth, std::string_view inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inside) +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNestingTest, CountsOnlyTheBracketsOutsideStrings) {
    // Braces and square brackets count towards one depth, so an object around Limit - 1 arrays is
    // just within. Closing brackets with nothing open are not an excess, however many.
    const struct {
        std::string text;
        bool isWithin;
    } cases[] = {
        {Nested(JsonNesting::Limit), true},
        {Nested(JsonNesting::Limit + 1), false},
        {std::string(64 << 20, '['), false},
        {std::string(64 << 20, ']'), true},
        {"{\"a\": " + Nested(JsonNesting::Limit - 1) + "}", true},
        {"{\"a\": " + Nested(JsonNesting::Limit) + "}", false},
        {Nested(3, "\"" + std::string(1000, '[') + "\""), true},
        {"[" + Nested(JsonNesting::Limit, R"("\"]]]]")") + "]", false},
        {R"(["\\", [[]]])", true},
    };
    for (const auto& [text, isWithin] : cases) {
        // Some texts are 64 MiB long, so a failure prints the first 80 characters.
        EXPECT_EQ(JsonNesting::IsWithinLimit(text), isWithin) << text.substr(0, 80);
    }
}

TEST(JsonNestingTest, ASaveOfNothingButBracketsIsRefusedBeforeItIsParsed) {
    EXPECT_FALSE(ParseStoredValues(std::string(64 << 20, '[')));
    EXPECT_FALSE(ParseStoredValues("{\"coins_count\": " + Nested(JsonNesting::Limit + 1) + "}"));
    // The brackets in the string open nothing.
    EXPECT_TRUE(ParseStoredValues(R"({"coins_count": 5, "stage": "[[[["})"));
}

}  // namespace
