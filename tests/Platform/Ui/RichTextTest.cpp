/*
 * Checks how marked-up text is split into styled spans and how colour strings are read. Parse cuts
 * the input at the tags it recognises and gives each piece the style in force there; StripTags
 * returns the text without those tags, and Plain treats the input as literal text.
 */
#include "Platform/Ui/RichText.h"

#include <gtest/gtest.h>

namespace Platform::Ui {
namespace {

TEST(RichTextTest, SizePercentAndColourApplyToTheirSpanOnly) {
    const auto spans = RichText::Parse("Buy <size=75%>now</size> for <color=#FF0000>5</color>!");
    ASSERT_EQ(spans.size(), 5U);
    EXPECT_EQ(spans[0].text, "Buy ");
    EXPECT_EQ(spans[1].text, "now");
    EXPECT_EQ(spans[1].style.size.kind, RichTextSize::Kind::Percent);
    // Resolve takes the surrounding size for a percentage: 75% of 40 is 30.
    EXPECT_FLOAT_EQ(spans[1].style.size.Resolve(40.0F), 30.0F);
    EXPECT_EQ(spans[2].text, " for ");
    EXPECT_EQ(spans[2].style, RichTextStyle{});
    ASSERT_TRUE(spans[3].style.color.has_value());
    EXPECT_EQ(*spans[3].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[4].text, "!");
}

TEST(RichTextTest, ColourWithAlphaAndQuotedValues) {
    const auto spans =
        RichText::Parse("<color=\"#00FF0080\">a</color><link='shop'>b</link><size=\"20\">c</size>");
    ASSERT_EQ(spans.size(), 3U);
    // The last byte is alpha: 0x80 is 128, about 0.502 of 255.
    EXPECT_NEAR(spans[0].style.color->a, 128.0F / 255.0F, 1e-6);
    EXPECT_EQ(spans[1].style.link, "shop");
    // Without a percent sign the size is absolute, so the surrounding 50 has no effect.
    EXPECT_FLOAT_EQ(spans[2].style.size.Resolve(50.0F), 20.0F);
}

TEST(RichTextTest, NestedTagsRestoreTheOuterStyle) {
    const auto spans = RichText::Parse("<b>bold <i>both</i> bold</b> plain");
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_TRUE(spans[0].style.bold);
    EXPECT_FALSE(spans[0].style.italic);
    EXPECT_TRUE(spans[1].style.bold && spans[1].style.italic);
    EXPECT_TRUE(spans[2].style.bold);
    EXPECT_FALSE(spans[2].style.italic);
    EXPECT_FALSE(spans[3].style.bold);
}

TEST(RichTextTest, OverlappingTagsCloseOnlyTheirOwnProperty) {
    // Italic opens inside bold but outlives it. Simply popping the latest tag at </b> would end
    // italic instead, and "c" would come out bold.
    const auto spans = RichText::Parse("<b>a<i>b</b>c</i>d");
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_TRUE(spans[1].style.bold && spans[1].style.italic);
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_FALSE(spans[2].style.bold);
    EXPECT_TRUE(spans[2].style.italic);
    EXPECT_EQ(spans[3].style, RichTextStyle{});
}

TEST(RichTextTest, UnknownOrBrokenTagsStayAsText) {
    struct Case {
        const char* input;
        const char* plain;
    };
    // When an opening tag is rejected for its value, its closing tag stays as text too. The last
    // two rows show the accepted side: <br> becomes a line break, and tag names ignore case.
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"<sprite=coin> x", "<sprite=coin> x"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"x</b>", "x</b>"},
        {"open <b", "open <b"},
        {"<link=>x</link>", "<link=>x</link>"},
        {"line<br>next", "line\nnext"},
        {"<B>caps</B>", "caps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::StripTags(c.input), c.plain) << c.input;
    }
}

TEST(RichTextTest, PlainKeepsTagsLiterally) {
    const auto spans = RichText::Plain("<b>x</b>");
    ASSERT_EQ(spans.size(), 1U);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
}

TEST(ColorTest, ParsesShortLongAndNamedForms) {
    EXPECT_EQ(Color::Parse("#F00"), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::Parse("#ffffff"), Color::White());
    EXPECT_EQ(Color::Parse("red"), Color::Red());
    // Five digits fit neither the short nor the long form. Failure is an empty optional, not a
    // default colour.
    EXPECT_FALSE(Color::Parse("#12345").has_value());
    EXPECT_FALSE(Color::Parse("").has_value());
    EXPECT_EQ(Color::FromBytes(0x12, 0x34, 0x56, 0x78).ToHex(), "#12345678");
}

}  // namespace
}  // namespace Platform::Ui
