#include "Platform/Ui/TextLayout.h"

#include <gtest/gtest.h>

#include "Platform/Ui/FontMetrics.h"

namespace Platform::Ui {
namespace {

// The approximate metrics: a character is size/2 wide, a line 1.2 sizes high.
const ApproximateFontMetrics kMetrics;

// The tests pass -1 for a side that should set no limit, so the text is then neither wrapped nor
// cut.
TextLayoutSettings Box(float width, float height, float size = 20.0F) {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.width = width;
    settings.height = height;
    return settings;
}

TEST(TextLayoutTest, WrapsAtWordsAndDropsTheBreakingSpace) {
    // "aaaa bbbb cc" at 10 units per char in a 100 wide box: "aaaa bbbb" is 90, adding " cc" is 120.
    const auto layout = TextLayout::Generate(RichText::Parse("aaaa bbbb cc"), Box(100, 1000), kMetrics);
    ASSERT_EQ(layout.lines.size(), 2U);
    ASSERT_EQ(layout.runs.size(), 2U);
    EXPECT_EQ(layout.runs[0].text, "aaaa bbbb");
    EXPECT_EQ(layout.runs[1].text, "cc");
    EXPECT_FLOAT_EQ(layout.runs[1].y, 24.0F);
    EXPECT_FLOAT_EQ(layout.contentHeight, 48.0F);
}

TEST(TextLayoutTest, OverflowModeKeepsOneLine) {
    auto settings = Box(100, 1000);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    const auto layout = TextLayout::Generate(RichText::Parse("aaaa bbbb cc"), settings, kMetrics);
    EXPECT_EQ(layout.lines.size(), 1U);
    // All 12 characters at 10 each; the content may be wider than its box of 100.
    EXPECT_FLOAT_EQ(layout.contentWidth, 120.0F);
}

TEST(TextLayoutTest, ALongWordIsSplitAtCharacters) {
    const auto layout = TextLayout::Generate(RichText::Parse("abcdefghijkl"), Box(50, 1000), kMetrics);
    // Five characters fill the width of 50, so the word becomes "abcde", "fghij" and "kl".
    ASSERT_EQ(layout.lines.size(), 3U);
    EXPECT_EQ(layout.runs[0].text, "abcde");
    EXPECT_EQ(layout.runs[2].text, "kl");
    EXPECT_TRUE(layout.brokeWords);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        float x;
        float y;
    };
    // "abcd" is 40 x 24 in a 100 x 100 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::MiddleCenter, 30, 38}, {TextAnchor::LowerRight, 60, 76},
        {TextAnchor::UpperRight, 60, 0}, {TextAnchor::LowerLeft, 0, 76},
    };
    // The free space is 100 - 40 = 60 across and 100 - 24 = 76 down. Upper and left use none of
    // it, middle and centre half (30 and 38), lower and right all of it.
    for (const auto& c : cases) {
        auto settings = Box(100, 100);
        settings.alignment = c.anchor;
        const auto layout = TextLayout::Generate(RichText::Parse("abcd"), settings, kMetrics);
        ASSERT_EQ(layout.runs.size(), 1U);
        EXPECT_FLOAT_EQ(layout.runs[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.runs[0].y, c.y) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayoutTest, SizeTagScalesItsRunAndSharesTheBaseline) {
    const auto layout =
        TextLayout::Generate(RichText::Parse("ab<size=50%>cd</size>"), Box(-1, -1, 40), kMetrics);
    ASSERT_EQ(layout.runs.size(), 2U);
    EXPECT_FLOAT_EQ(layout.runs[1].fontSize, 20.0F);
    // At size 40 a character is 20 wide, so "ab" ends at 40. The second run is at half size, two
    // characters of 10 each.
    EXPECT_FLOAT_EQ(layout.runs[1].x, 40.0F);
    EXPECT_FLOAT_EQ(layout.runs[1].width, 20.0F);
    // Baselines meet: top + ascent equal.
    EXPECT_FLOAT_EQ(layout.runs[0].y + layout.runs[0].ascent, layout.runs[1].y + layout.runs[1].ascent);
}

TEST(TextLayoutTest, ColourTagOverridesTheTextColourOnItsRun) {
    auto settings = Box(-1, -1);
    settings.color = Color::White();
    const auto layout =
        TextLayout::Generate(RichText::Parse("a<color=#FF0000>b</color>"), settings, kMetrics);
    ASSERT_EQ(layout.runs.size(), 2U);
    EXPECT_EQ(layout.runs[0].color, Color::White());
    EXPECT_EQ(layout.runs[1].color, Color::Red());
}

TEST(TextLayoutTest, LinkIsFoundInsideItsRunOnly) {
    // "Read <link=terms>terms</link> now": the link spans x 50..100 on the first line.
    const auto layout =
        TextLayout::Generate(RichText::Parse("Read <link=terms>terms</link> now"), Box(-1, -1), kMetrics);
    EXPECT_EQ(layout.LinkAt(75, 10), "terms");
    EXPECT_FALSE(layout.LinkAt(25, 10).has_value());
    EXPECT_FALSE(layout.LinkAt(120, 10).has_value());
    // A single line is 24 high, so y 40 is below it although x is within the link.
    EXPECT_FALSE(layout.LinkAt(75, 40).has_value());
}

TEST(TextLayoutTest, TruncateDropsLinesThatDoNotFitButKeepsTheFirst) {
    const auto spans = RichText::Parse("one\ntwo\nthree");
    // Two lines take 48 of the 50 units; a third would need 72.
    const auto fits2 = TextLayout::Generate(spans, Box(200, 50), kMetrics);
    EXPECT_EQ(fits2.lines.size(), 2U);
    EXPECT_TRUE(fits2.truncated);
    // Not even one line fits in a height of 5, yet the first is kept so that the text does not
    // vanish altogether.
    const auto tiny = TextLayout::Generate(spans, Box(200, 5), kMetrics);
    EXPECT_EQ(tiny.lines.size(), 1U);
    auto overflow = Box(200, 5);
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Generate(spans, overflow, kMetrics).lines.size(), 3U);
}

TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    auto settings = Box(100, 30);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    // 10 characters on one line within 100 wide and 30 high: size <= 20 by width, <= 25 by height.
    const auto layout = TextLayout::Generate(RichText::Parse("abcdefghij"), settings, kMetrics);
    // Width allows 10 * size / 2 <= 100, so 20; height allows 1.2 * size <= 30, so 25. The tighter
    // limit wins.
    EXPECT_FLOAT_EQ(layout.fontSize, 20.0F);
    EXPECT_EQ(layout.lines.size(), 1U);
    // The minimum takes precedence over fitting: at 30 the text would be 150 wide on one line,
    // more than the box, and the size still does not drop.
    settings.minSize = 30;
    EXPECT_FLOAT_EQ(TextLayout::Generate(RichText::Parse("abcdefghij"), settings, kMetrics).fontSize, 30.0F);
}

TEST(TextLayoutTest, PreferredSizes) {
    const auto spans = RichText::Parse("aaaa bbbb cc");
    // Preferred width ignores wrapping: 12 characters give 120 despite the box of 100. Preferred
    // height does wrap at the box width but ignores the box height: two lines at 100 make 48,
    // three at 50 make 72.
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(spans, Box(100, 10), kMetrics), 120.0F);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(spans, Box(100, 10), kMetrics), 48.0F);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(spans, Box(50, 10), kMetrics), 72.0F);
}

TEST(TextLayoutTest, CaretFollowsTextAcrossLines) {
    const auto layout = TextLayout::Generate(RichText::Plain("ab\ncd"), Box(-1, -1), kMetrics);
    EXPECT_FLOAT_EQ(layout.CaretAt(0, kMetrics).x, 0.0F);
    EXPECT_FLOAT_EQ(layout.CaretAt(1, kMetrics).x, 10.0F);
    // The index counts the line break as a character. Index 4 comes after "a", "b", the break and
    // "c", so the caret is one character into the second line.
    const auto second = layout.CaretAt(4, kMetrics);
    EXPECT_FLOAT_EQ(second.x, 10.0F);
    EXPECT_FLOAT_EQ(second.y, 24.0F);
    // A trailing break opens an empty second line, and the caret after it sits at that line's
    // start, not at the end of "ab".
    const auto emptyLine =
        TextLayout::Generate(RichText::Plain("ab\n"), Box(-1, -1), kMetrics).CaretAt(3, kMetrics);
    EXPECT_FLOAT_EQ(emptyLine.x, 0.0F);
    EXPECT_FLOAT_EQ(emptyLine.y, 24.0F);
}

}  // namespace
}  // namespace Platform::Ui
