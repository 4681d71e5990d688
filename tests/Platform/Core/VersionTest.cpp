/*
 * Checks how Version parses, orders and prints two to four dotted numbers. Parse reports bad text
 * with an empty optional, while the constructors throw std::invalid_argument. Parts left out are
 * kept as -1, which drives both the ordering and the printed length.
 */
#include "Platform/Core/Version.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Platform::Version;

TEST(Version, MissingPartsSortBelowZero) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    // Parts compare as numbers from the left, so 1.9 is below 1.10. A missing part counts as -1,
    // so 1.2 is below 1.2.0 and the two are not equal.
    const Case cases[] = {
        {"1.2", "1.2.0"},     {"1.2.0", "1.2.0.0"}, {"1.9", "1.10"},  {"1.99.99.99", "2.0"},
        {"1.2.3", "1.2.3.1"}, {"0.0", "0.0.0"},     {"1.2.9", "1.3"}, {"1.2.3.4", "1.2.4"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(Version(c.lower), Version(c.higher)) << c.lower << " < " << c.higher;
        EXPECT_NE(Version(c.lower), Version(c.higher));
    }
    EXPECT_EQ(Version("1.2.3"), Version(1, 2, 3));
}

TEST(Version, PartsAndTextOfParsedVersions) {
    const Version two = *Version::Parse("3.14");
    EXPECT_EQ(two.Major(), 3);
    EXPECT_EQ(two.Minor(), 14);
    EXPECT_EQ(two.Build(), -1);
    EXPECT_EQ(two.Revision(), -1);

    // 2147483647 is the largest 32-bit signed value; one more, as in "1.2147483648" below, is
    // rejected rather than wrapped.
    const Version four = *Version::Parse("1.0.20.2147483647");
    EXPECT_EQ(four.Build(), 20);
    EXPECT_EQ(four.Revision(), 2147483647);

    for (const char* text : {"0.0", "1.2.3", "10.20.30.40", "1.02"}) {
        EXPECT_EQ(Version::Parse(Version(text).ToString()), Version(text)) << text;
    }
    // Leading zeros are accepted but not kept, since the text is rebuilt from the numbers.
    EXPECT_EQ(Version("1.02").ToString(), "1.2");
    EXPECT_EQ(Version().ToString(), "0.0");
}

TEST(Version, RejectsTextThatIsNotAVersion) {
    for (const char* text : {"", "abc", "1", "1.", ".1", "1..2", "1.2.3.4.5", "-1.2", "1.-2", "1.2a", " 1.2",
                             "1.2 ", "1.2147483648", "v1.2", "1,2"}) {
        EXPECT_FALSE(Version::Parse(text).has_value()) << text;
    }
    EXPECT_THROW(Version("abc"), std::invalid_argument);
    EXPECT_THROW(Version(1, -1), std::invalid_argument);
    EXPECT_THROW(Version(1, 2, 3, -4), std::invalid_argument);
}
