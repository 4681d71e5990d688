#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Ui/Color.h"

namespace Platform::Ui {

// How a span's size relates to the text's own font size.
struct RichTextSize {
    enum class Kind { Inherit, Absolute, Percent };
    Kind kind = Kind::Inherit;
    float value = 0.0F;

    // The size to draw at, given the text's own (base) font size. Percentages are of the base size.
    [[nodiscard]] float Resolve(float baseSize) const;
    friend bool operator==(const RichTextSize&, const RichTextSize&) = default;
};

struct RichTextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the text's own colour
    RichTextSize size;
    std::string link;  // empty: not inside a link
    friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

// A piece of text with one style; new lines are kept inside the text.
struct RichTextSpan {
    std::string text;
    RichTextStyle style;
};

// The rich-text subset of UI texts: <b>, <i>, <color=#RRGGBB[AA]> (or a colour name), <size=N>, <size=N%>,
// <link=id> (quotes around values allowed) and <br>. A tag that is not one of these, or is malformed, stays
// in the text as written, so a stray '<' never eats text. Closing tags end the innermost open tag of their
// kind; an unmatched closing tag is kept as text.
class RichText {
public:
    static std::vector<RichTextSpan> Parse(std::string_view text);
    // Plain spans for a text shown without rich-text parsing.
    static std::vector<RichTextSpan> Plain(std::string_view text);
    // The text with the recognised tags removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace Platform::Ui
