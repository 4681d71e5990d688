#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ui/Color.h"
#include "Platform/Ui/RichText.h"
#include "Platform/Ui/TextAnchor.h"

namespace Platform::Ui {

class IFontMetrics;

struct TextLayoutSettings {
    float fontSize = 14.0F;
    Color color = Color::Black();
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0F;
    // Auto-size: the largest whole size between min and max at which the text fits its box.
    bool bestFit = false;
    float minSize = 10.0F;
    float maxSize = 40.0F;
    // The box; a negative width means unconstrained (no wrapping), a negative height means no truncation.
    float width = -1.0F;
    float height = -1.0F;
    friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

// One drawn piece of a line: positions are in text space, x right and y down from the box's top-left.
struct TextGlyphRun {
    std::string text;
    float x = 0.0F;
    float y = 0.0F;  // top of the run's own font box
    float width = 0.0F;
    float height = 0.0F;
    float ascent = 0.0F;
    float fontSize = 0.0F;
    bool bold = false;
    bool italic = false;
    Color color;
    bool colorFromTag = false;  // the colour came from a <color> tag rather than the text's own colour
    std::string link;
    std::size_t sourceOffset = 0;  // byte offset of the run in the plain (tag-free) text
    int line = 0;
};

struct TextLine {
    float top = 0.0F;
    float height = 0.0F;  // advance to the next line
    float ascent = 0.0F;
    float width = 0.0F;
    float x = 0.0F;  // left edge after alignment
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
};

// Lines and runs of a text laid out in a box. Pure: measurement comes from the given metrics.
class TextLayout {
public:
    static TextLayout Generate(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                               const IFontMetrics& metrics);

    // The width of the widest line when nothing wraps.
    static float PreferredWidth(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                                const IFontMetrics& metrics);
    // The height of all lines wrapped at settings.width (at the base size; best fit is ignored).
    static float PreferredHeight(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                                 const IFontMetrics& metrics);

    // The link id under a point in text space, if any.
    [[nodiscard]] std::optional<std::string> LinkAt(float x, float y) const;
    // Top-left of a caret placed before the given byte offset of the plain text, and its height.
    struct Caret {
        float x = 0.0F;
        float y = 0.0F;
        float height = 0.0F;
    };
    [[nodiscard]] Caret CaretAt(std::size_t sourceOffset, const IFontMetrics& metrics) const;

    std::vector<TextGlyphRun> runs;
    std::vector<TextLine> lines;
    std::string plainText;
    float fontSize = 0.0F;  // the base size used (differs from the asked one under best fit)
    float contentWidth = 0.0F;
    float contentHeight = 0.0F;
    bool truncated = false;   // lines were dropped to fit the height
    bool brokeWords = false;  // a word was wider than the box and had to be split
};

}  // namespace Platform::Ui
