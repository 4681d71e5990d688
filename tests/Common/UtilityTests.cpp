/*
 * Checks the filtering of blank texts, trimming, and random picks from sequences. The text cases
 * include characters of several bytes, so that both functions have to work on whole characters.
 * The random tests share one generator, which the fixture seeds before each test so that results
 * repeat, and some reseed it to compare draws.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Utility/EnumerableExtensions.h"
#include "Common/Utility/InvalidOperationException.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Core/Random.h"

namespace {

using Tarnwick::Common::InvalidOperationException;
using Tarnwick::Common::Option;
using namespace Tarnwick::Utility;

TEST(StringExtensions, BlankTextsAreNoneOthersAreKeptUntrimmed) {
    struct Case {
        const char* text;
        bool some;
    };
    // White space of several bytes counts as blank too, so a byte-by-byte isspace check would not
    // pass these cases.
    const std::vector<Case> cases{
        {nullptr, false},       {"", false},         {" \t", false},
        {"\r\n\v\f", false},    {"\xC2\xA0", false}, {"\xE3\x80\x80", false},
        {" a ", true},          {"x", true},         {"\xC2\xA0z", true},
        {"\xE2\x80\x8B", true},  // a zero-width space is not white space
    };
    for (const Case& c : cases) {
        const auto result = FilterNullOrWhiteSpace(c.text);
        ASSERT_EQ(result.HasValue(), c.some) << (c.text ? c.text : "(null)");
        // The null case must not get here, since a std::string cannot be built from a null
        // pointer.
        if (c.some) {
            EXPECT_EQ(result, Option<std::string>(std::string(c.text)));
        }
    }
    EXPECT_EQ(FilterNullOrWhiteSpace(std::string(" a ")), Option<std::string>(std::string(" a ")));
    EXPECT_FALSE(FilterNullOrWhiteSpace(Option<std::string>(std::string("  "))).HasValue());
    EXPECT_FALSE(FilterNullOrWhiteSpace(Option<std::string>()).HasValue());
}

TEST(StringExtensions, TrimTakesWhiteSpaceOffBothEndsOnly) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {" Foxes ", "Foxes"},
        {"\t busy  bees\r\n", "busy  bees"},
        {"\xE3\x80\x80Owls\xC2\xA0", "Owls"},
        {"   ", ""},
        {"", ""},
        {"\xE2\x80\x8BZero\xE2\x80\x8B", "\xE2\x80\x8BZero\xE2\x80\x8B"},
        {"\xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9"},
    };
    // Inner white space stays, such as the two spaces between busy and bees, and a letter of
    // several bytes at either end must not lose one of them.
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    }
}

class RandomPick : public ::testing::Test {
protected:
    void SetUp() override { Platform::Random::SeedShared(1234); }
};

TEST_F(RandomPick, EmptySourcesThrowOrGiveNone) {
    const std::vector<int> empty;
    EXPECT_THROW((void)GetRandomElement(empty), InvalidOperationException);
    // A std::list has no access by position, so sources with and without it are both covered.
    EXPECT_THROW((void)GetRandomElement(std::list<int>{}), InvalidOperationException);
    EXPECT_FALSE(GetRandomElementAsOption(empty).HasValue());
    EXPECT_FALSE(GetRandomElementAsOption(std::list<int>{}).HasValue());
}

TEST_F(RandomPick, EmptyListDrawsNothing) {
    Platform::Random::SeedShared(99);
    // Serves as the reference: the first number after this seed. If the empty pick below used up a
    // draw, the next number would come from a later point in the generator's sequence.
    const int expected = Platform::Random::Shared().Range(0, 1000);
    Platform::Random::SeedShared(99);
    (void)GetRandomElementAsOption(std::vector<int>{});
    EXPECT_EQ(Platform::Random::Shared().Range(0, 1000), expected);
}

TEST_F(RandomPick, OneElementListGivesThatElement) {
    EXPECT_EQ(GetRandomElement(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(GetRandomElementAsOption(std::vector<int>{9}), Option<int>(9));
    // The only element is picked, but it is null and therefore becomes a None.
    EXPECT_FALSE(GetRandomElementAsOption(std::vector<std::shared_ptr<int>>{nullptr}).HasValue());
}

TEST_F(RandomPick, PicksUseTheSharedGeneratorAndReachEveryElement) {
    const std::vector<int> list{10, 20, 30};
    Platform::Random::SeedShared(7);
    // Repeats the single draw that the pick is expected to make. It is used directly as an index,
    // so the upper bound 3 has to be excluded.
    const int index = Platform::Random::Shared().Range(0, 3);
    Platform::Random::SeedShared(7);
    EXPECT_EQ(GetRandomElement(list), list[static_cast<std::size_t>(index)]);

    std::set<int> seen;
    // With even picks, the chance that 200 tries miss one of three elements is about 3 *
    // (2/3)^200, which is next to nothing.
    for (int i = 0; i < 200; ++i) {
        seen.insert(GetRandomElement(std::list<int>{10, 20, 30}));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

}  // namespace
