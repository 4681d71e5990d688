/*
 * Checks creating, printing, parsing, hashing and ordering a 16-byte Guid. Parse accepts several
 * spellings and yields an empty optional for anything else, while ToString writes one form only:
 * 32 lower-case hex digits in five groups joined by hyphens, 36 characters in all.
 */
#include "Platform/Core/Guid.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <unordered_set>

using Platform::Guid;

TEST(Guid, NewGuidIsRandomVersionFourInLowerCaseText) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 500; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        // Character 14 is the version digit. Character 19 starts with the two variant bits 10,
        // which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), guid);
        seen.insert(guid);
    }
    // With 122 random bits a repeat among 500 values is practically impossible.
    EXPECT_EQ(seen.size(), 500u);
}

TEST(Guid, ParseAcceptsTheUsualFormsInAnyCase) {
    const Guid expected = *Guid::Parse("0123abcd-4567-89ef-0123-456789abcdef");
    EXPECT_EQ(expected.ToString(), "0123abcd-4567-89ef-0123-456789abcdef");
    // Bytes follow the order of the text; the first group is not stored reversed.
    EXPECT_EQ(expected.ToBytes()[0], 0x01);
    EXPECT_EQ(expected.ToBytes()[15], 0xef);
    for (const char* text :
         {"0123ABCD-4567-89EF-0123-456789ABCDEF", "0123abcd456789ef0123456789abcdef",
          "{0123abcd-4567-89ef-0123-456789abcdef}", "(0123abcd-4567-89ef-0123-456789abcdef)"}) {
        const std::optional<Guid> parsed = Guid::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
        EXPECT_EQ(std::hash<Guid>{}(*parsed), std::hash<Guid>{}(expected));
    }
}

TEST(Guid, ParseRejectsMalformedText) {
    // The longer texts are near misses, such as one digit too few or too many, a misplaced hyphen,
    // the letter g or unlike brackets.
    for (const char* text : {"", "abc", "0123abcd-4567-89ef-0123-456789abcde",
                             "0123abcd-4567-89ef-0123-456789abcdeff", "0123abcd4-567-89ef-0123-456789abcdef",
                             "0123abcd-4567-89ef-0123-456789abcdeg", "{0123abcd-4567-89ef-0123-456789abcdef)",
                             "0123abcd-4567-89ef-0123+456789abcdef", "0123abcd456789ef0123456789abcde-"}) {
        EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
    }
}

TEST(Guid, EmptyIsAllZeros) {
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_FALSE(Guid::NewGuid().IsEmpty());
    EXPECT_LT(Guid::Empty(), *Guid::Parse("00000000-0000-0000-0000-000000000001"));
}
