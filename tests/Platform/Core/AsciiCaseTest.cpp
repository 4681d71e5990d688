#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/AsciiCase.h"

namespace Platform {
namespace {

TEST(AsciiCaseTest, OnlyLatinLettersFoldSoTheDevicesLanguageNeverMatters) {
    struct Case {
        std::string text;
        std::string lower;
    };
    const Case cases[] = {
        {"CafeRenovates4", "caferenovates4"},
        {"", ""},
        {"already lower_1-2", "already lower_1-2"},
        {"\xC3\x84PFEL", "\xC3\x84pfel"},  // "ÄPFEL": the UTF-8 bytes of Ä stay as they are
        {"[@Z`]", "[@z`]"},                // the neighbours of A-Z in ASCII do not move
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLowerAscii(c.text), c.lower) << c.text;
        EXPECT_TRUE(EqualsIgnoreAsciiCase(c.text, c.lower)) << c.text;
    }
    EXPECT_FALSE(EqualsIgnoreAsciiCase("\xC3\x84", "\xC3\xA4")) << "Ä and ä are different texts here";
    EXPECT_FALSE(EqualsIgnoreAsciiCase("Task", "Tasks"));
}

}  // namespace
}  // namespace Platform
