/*
 * Breaks styled spans into lines and places them as glyph runs in a box, with y growing downwards
 * from the top. LayoutAtSize is the core: it resolves one style per span, cuts the text into
 * tokens, lets LineBreaker group them into lines, then stacks and aligns those lines. Generate
 * calls it once, or repeatedly to search for the best-fit size, and the preferred sizes come from
 * the same path with limits lifted. Source offsets are bytes into the joined span texts
 * throughout, which is how CaretAt finds its way back from text to position.
 */
#include "Platform/Ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/FontMetrics.h"
#include "Platform/Ui/Utf8.h"

namespace Platform::Ui {
namespace {

// Slack for rounding in summed widths and heights: in a box 100 wide, a line of 100.005 still fits
// and one of 100.02 does not.
constexpr float kEpsilon = 0.01F;

// One entry per span at the same index; tokens and pieces refer to it by that index.
struct ResolvedStyle {
    float size = 0.0F;
    bool bold = false;
    bool italic = false;
    Color color;
    bool colorFromTag = false;
    // Points into the caller's span, so it is valid only while the spans live. The finished run
    // gets its own copy.
    const std::string* link = nullptr;
    FontLineMetrics line;
};

enum class TokenKind { Word, Space, NewLine };

struct Token {
    TokenKind kind;
    std::string text;
    std::size_t style;
    std::size_t sourceOffset;
    float width;
};

// A part of a line in one style. The space flag lets a wrapped line drop its trailing blanks.
struct Piece {
    std::string text;
    std::size_t style;
    std::size_t sourceOffset;
    float width;
    bool space;
};

// The source range may reach past the pieces, since trimmed spaces still belong to the line they
// followed.
struct RawLine {
    std::vector<Piece> pieces;
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
    float width = 0.0F;
};

// Tag sizes are resolved against the base size on each call, so best fit can scale them along with
// the rest. A negative result becomes 0. Bold and italic from the label and from the tags add up.
std::vector<ResolvedStyle> ResolveStyles(const std::vector<RichTextSpan>& spans,
                                         const TextLayoutSettings& settings, float baseSize,
                                         const IFontMetrics& metrics) {
    std::vector<ResolvedStyle> styles;
    styles.reserve(spans.size());
    for (const auto& span : spans) {
        ResolvedStyle style;
        style.size = std::max(0.0F, span.style.size.Resolve(baseSize));
        style.bold = settings.bold || span.style.bold;
        style.italic = settings.italic || span.style.italic;
        style.color = span.style.color.value_or(settings.color);
        style.colorFromTag = span.style.color.has_value();
        style.link = &span.style.link;
        style.line = metrics.LineMetrics(style.size, style.bold, style.italic);
        styles.push_back(style);
    }
    return styles;
}

// Tokens never cross a span, because each is measured in a single style: a word that turns bold
// halfway gives two tokens. Blanks in a row form one token, and each newline is its own.
std::vector<Token> Tokenize(const std::vector<RichTextSpan>& spans, const std::vector<ResolvedStyle>& styles,
                            const IFontMetrics& metrics) {
    std::vector<Token> tokens;
    std::size_t source = 0;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            TokenKind kind = TokenKind::Word;
            std::size_t end = i + 1;
            if (c == '\n') {
                kind = TokenKind::NewLine;
            } else if (c == '\r') {
                // Its byte still counts in the offsets: "a\r\nb" gives tokens at 0, 2 and 3.
                ++i;  // CR of a CRLF is dropped
                continue;
            } else if (c == ' ' || c == '\t') {
                kind = TokenKind::Space;
                while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) {
                    ++end;
                }
            } else {
                end = i;
                while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' &&
                       text[end] != '\r') {
                    // Steps by whole characters so that a multi-byte character is never cut.
                    end += Utf8::CharLength(text, end);
                }
            }
            Token token{kind, text.substr(i, end - i), s, source + i, 0.0F};
            if (kind != TokenKind::NewLine) {
                const auto& style = styles[s];
                token.width = metrics.MeasureWidth(token.text, style.size, style.bold, style.italic);
            }
            tokens.push_back(std::move(token));
            i = end;
        }
        // Adds the full span length, dropped characters included, to keep offsets in step with
        // plainText.
        source += text.size();
    }
    return tokens;
}

class LineBreaker {
public:
    // A negative width means unbounded and turns wrapping off, whatever the mode asks for.
    LineBreaker(const std::vector<ResolvedStyle>& styles, const IFontMetrics& metrics, bool wrap, float width)
        : styles_(styles), metrics_(metrics), wrap_(wrap && width >= 0.0F), width_(width) {}

    // Good for one call per object, as the collected lines are moved out at the end.
    std::vector<RawLine> Run(const std::vector<Token>& tokens, bool& brokeWords) {
        for (const auto& token : tokens) {
            switch (token.kind) {
                case TokenKind::NewLine:
                    Finish(token.sourceOffset, false);
                    // The new line starts just after the newline byte, so even an empty line has a
                    // position for the caret.
                    current_.sourceBegin = token.sourceOffset + 1;
                    current_.sourceEnd = current_.sourceBegin;
                    break;
                case TokenKind::Space:
                    if (afterWrap_ && current_.pieces.empty()) {
                        current_.sourceBegin = token.sourceOffset + token.text.size();
                        current_.sourceEnd = current_.sourceBegin;
                        break;  // a wrapped line does not start with the spaces it broke at
                    }
                    Add(Piece{token.text, token.style, token.sourceOffset, token.width, true});
                    break;
                case TokenKind::Word:
                    AddWord(token, brokeWords);
                    break;
            }
        }
        // The open line is added even when empty: empty text gives one line, and "a\n" gives two.
        lines_.push_back(std::move(current_));
        return std::move(lines_);
    }

private:
    void Add(Piece piece) {
        if (current_.pieces.empty()) {
            current_.sourceBegin = piece.sourceOffset;
        }
        current_.width += piece.width;
        current_.sourceEnd = piece.sourceOffset + piece.text.size();
        current_.pieces.push_back(std::move(piece));
        afterWrap_ = false;
    }

    void Finish(std::size_t sourceEnd, bool wrapped) {
        // Blanks at a wrap must not count in the width, or centred and right-aligned lines would
        // sit off. The source end keeps them: "ab cd" with widths 20, 5 and 20 in a box of 30
        // gives a first line of width 20 that ends at offset 3, where the next begins.
        if (wrapped) {
            while (!current_.pieces.empty() && current_.pieces.back().space) {
                current_.width -= current_.pieces.back().width;
                current_.pieces.pop_back();
            }
        } else {
            // At a real newline the trailing blanks stay, and the range extends to the newline
            // itself.
            current_.sourceEnd = std::max(current_.sourceEnd, sourceEnd);
        }
        lines_.push_back(std::move(current_));
        current_ = RawLine{};
        afterWrap_ = wrapped;
    }

    void AddWord(const Token& token, bool& brokeWords) {
        // An empty line is never wrapped, since that would only put a blank line before the word.
        if (wrap_ && !current_.pieces.empty() && current_.width + token.width > width_ + kEpsilon) {
            const std::size_t begin = token.sourceOffset;
            Finish(begin, true);
            current_.sourceBegin = begin;
            current_.sourceEnd = begin;
        }
        // With wrapping on, a line that still has pieces at this point has already passed the
        // check above, so the word fits beside them.
        if (!wrap_ || token.width <= width_ + kEpsilon || !current_.pieces.empty()) {
            Add(Piece{token.text, token.style, token.sourceOffset, token.width, false});
            return;
        }
        // A word wider than the whole box: split it at character boundaries.
        brokeWords = true;
        const auto& style = styles_[token.style];
        std::string_view rest = token.text;
        std::size_t offset = token.sourceOffset;
        while (!rest.empty()) {
            // At least one character is taken even if it is wider than the box; otherwise the loop
            // would never advance.
            std::size_t take = Utf8::CharLength(rest, 0);
            while (take < rest.size()) {
                const std::size_t next = take + Utf8::CharLength(rest, take);
                // The whole prefix is measured each time, not a sum of single characters. At 10
                // per character in a box of 30, "abcdefgh" splits into "abc", "def" and "gh".
                if (metrics_.MeasureWidth(rest.substr(0, next), style.size, style.bold, style.italic) >
                    width_ + kEpsilon) {
                    break;
                }
                take = next;
            }
            const std::string_view part = rest.substr(0, take);
            Add(Piece{std::string(part), token.style, offset,
                      metrics_.MeasureWidth(part, style.size, style.bold, style.italic), false});
            rest.remove_prefix(take);
            offset += take;
            // The last part leaves its line open, so the text that follows can continue beside it.
            if (!rest.empty()) {
                Finish(offset, true);
                current_.sourceBegin = offset;
                current_.sourceEnd = offset;
            }
        }
    }

    const std::vector<ResolvedStyle>& styles_;
    const IFontMetrics& metrics_;
    bool wrap_;
    float width_;
    std::vector<RawLine> lines_;
    RawLine current_;
    bool afterWrap_ = false;
};

// Lines are first stacked from the origin with runs starting at x 0; alignment comes last, because
// it needs the finished line widths and content height. plainText holds the complete text even
// when lines are truncated.
TextLayout LayoutAtSize(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                        float baseSize, const IFontMetrics& metrics) {
    TextLayout layout;
    layout.fontSize = baseSize;
    for (const auto& span : spans) {
        layout.plainText += span.text;
    }
    const auto styles = ResolveStyles(spans, settings, baseSize, metrics);
    const auto tokens = Tokenize(spans, styles, metrics);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    auto rawLines = LineBreaker(styles, metrics, wrap, settings.width).Run(tokens, layout.brokeWords);

    // Gives empty lines their height, as they have no piece to take it from.
    const FontLineMetrics baseLine = metrics.LineMetrics(baseSize, settings.bold, settings.italic);
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate && settings.height >= 0.0F;
    float top = 0.0F;
    std::vector<std::size_t> runStyles;  // the style index of each run, for merging pieces
    for (auto& raw : rawLines) {
        float ascent = 0.0F;
        float lineHeight = 0.0F;
        for (const auto& piece : raw.pieces) {
            // The tallest style on a line sets its ascent and height for all its pieces.
            ascent = std::max(ascent, styles[piece.style].line.ascent);
            lineHeight = std::max(lineHeight, styles[piece.style].line.lineHeight);
        }
        if (raw.pieces.empty()) {
            ascent = baseLine.ascent;
            lineHeight = baseLine.lineHeight;
        }
        // Keep at least the first line, so a box that is a little too small still shows something.
        if (truncate && !layout.lines.empty() && top + lineHeight > settings.height + kEpsilon) {
            layout.truncated = true;
            break;
        }
        TextLine line;
        line.top = top;
        line.height = lineHeight * settings.lineSpacing;
        line.ascent = ascent;
        line.width = raw.width;
        line.sourceBegin = raw.sourceBegin;
        line.sourceEnd = raw.sourceEnd;
        const int lineIndex = static_cast<int>(layout.lines.size());
        float x = 0.0F;
        for (auto& piece : raw.pieces) {
            const auto& style = styles[piece.style];
            // Joins neighbouring pieces of one style, so "Hello world" becomes one run instead of
            // three. The offsets must touch: a gap in the source would break the mapping from
            // offset to position. runStyles grows together with runs, so its last entry exists
            // whenever runs is not empty.
            if (!layout.runs.empty() && layout.runs.back().line == lineIndex &&
                runStyles.back() == piece.style &&
                layout.runs.back().sourceOffset + layout.runs.back().text.size() == piece.sourceOffset) {
                layout.runs.back().text += piece.text;
                layout.runs.back().width += piece.width;
            } else {
                TextGlyphRun run;
                run.text = std::move(piece.text);
                run.x = x;
                // Puts all runs of a line on one baseline: with a line ascent of 24, a run with
                // ascent 16 starts 8 lower.
                run.y = top + (ascent - style.line.ascent);
                run.width = piece.width;
                run.height = style.line.lineHeight;
                run.ascent = style.line.ascent;
                run.fontSize = style.size;
                run.bold = style.bold;
                run.italic = style.italic;
                run.color = style.color;
                run.colorFromTag = style.colorFromTag;
                run.link = *style.link;
                run.sourceOffset = piece.sourceOffset;
                run.line = lineIndex;
                layout.runs.push_back(std::move(run));
                runStyles.push_back(piece.style);
            }
            x += piece.width;
        }
        layout.contentWidth = std::max(layout.contentWidth, raw.width);
        layout.lines.push_back(line);
        top += line.height;
    }
    if (!layout.lines.empty()) {
        // The last line ends at its own height, without the extra spacing below it.
        const auto& last = layout.lines.back();
        // Three lines of 20 at spacing 1.5 start at 0, 30 and 60, so the content ends at 80, not
        // 90. The lower bound avoids a division by zero.
        layout.contentHeight = last.top + last.height / std::max(settings.lineSpacing, 0.0001F);
    }

    // Alignment inside the box.
    const float boxWidth = settings.width >= 0.0F ? settings.width : layout.contentWidth;
    // An unbounded height takes the content's own, which makes dy 0. With an unbounded width,
    // lines align against the widest one.
    const float boxHeight = settings.height >= 0.0F ? settings.height : layout.contentHeight;
    // Content taller than the box gives a negative shift: 60 in a box of 40, aligned to the
    // middle, moves up by 10 and spills equally at both ends.
    const float dy = (boxHeight - layout.contentHeight) * VerticalFactor(settings.alignment);
    const float hf = HorizontalFactor(settings.alignment);
    for (auto& line : layout.lines) {
        line.x = (boxWidth - line.width) * hf;
        line.top += dy;
    }
    for (auto& run : layout.runs) {
        // Relies on the line loop above having set x. The line index is valid because a truncated
        // line adds no runs.
        run.x += layout.lines[static_cast<std::size_t>(run.line)].x;
        run.y += dy;
    }
    return layout;
}

// A broken word counts as not fitting, so best fit goes to a smaller size before it splits words.
// The height test still matters without truncation, since the first line is kept even when it is
// too tall.
bool Fits(const TextLayout& layout, const TextLayoutSettings& settings) {
    if (layout.truncated || layout.brokeWords) {
        return false;
    }
    if (settings.height >= 0.0F && layout.contentHeight > settings.height + kEpsilon) {
        return false;
    }
    return settings.width < 0.0F || layout.contentWidth <= settings.width + kEpsilon;
}

}  // namespace

TextLayout TextLayout::Generate(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                                const IFontMetrics& metrics) {
    if (!settings.bestFit) {
        return LayoutAtSize(spans, settings, settings.fontSize, metrics);
    }
    // Only whole sizes are tried, rounded inwards: limits of 10.5 and 40.9 search 11 to 40. A
    // maximum below the minimum is raised to it.
    int low = static_cast<int>(std::ceil(std::max(1.0F, settings.minSize)));
    int high = static_cast<int>(std::floor(std::max(settings.maxSize, static_cast<float>(low))));
    TextLayoutSettings probe = settings;
    probe.verticalOverflow = VerticalWrapMode::Truncate;
    // Binary search for the largest size that fits; the smallest is used when none does.
    int best = low;
    // Relies on smaller sizes fitting whenever a larger one does. From 10 to 40 it tries 25; if
    // that fits, 33; if that fails, 29. Each try is a complete layout, at most five for this
    // range.
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (Fits(LayoutAtSize(spans, probe, static_cast<float>(mid), metrics), probe)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    // The final pass uses the caller's overflow mode again, so text too large at the smallest size
    // may still spill out if allowed.
    return LayoutAtSize(spans, settings, static_cast<float>(best), metrics);
}

// With no wrapping, this is the width of the longest line between newlines. It uses the set font
// size even when best fit is on.
float TextLayout::PreferredWidth(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                                 const IFontMetrics& metrics) {
    TextLayoutSettings probe = settings;
    probe.horizontalOverflow = HorizontalWrapMode::Overflow;
    probe.verticalOverflow = VerticalWrapMode::Overflow;
    probe.bestFit = false;
    probe.width = -1.0F;
    probe.height = -1.0F;
    return LayoutAtSize(spans, probe, settings.fontSize, metrics).contentWidth;
}

// Keeps the caller's width and wrap mode, because they decide how many lines there are.
float TextLayout::PreferredHeight(const std::vector<RichTextSpan>& spans, const TextLayoutSettings& settings,
                                  const IFontMetrics& metrics) {
    TextLayoutSettings probe = settings;
    probe.verticalOverflow = VerticalWrapMode::Overflow;
    probe.bestFit = false;
    probe.height = -1.0F;
    return LayoutAtSize(spans, probe, settings.fontSize, metrics).contentHeight;
}

std::optional<std::string> TextLayout::LinkAt(float x, float y) const {
    for (const auto& run : runs) {
        if (run.link.empty()) {
            continue;
        }
        const auto& line = lines[static_cast<std::size_t>(run.line)];
        // The height of the whole line counts, not that of the run, so a small link beside large
        // text is hit anywhere along the line's height. The edges are included, and the first
        // matching run wins.
        if (x >= run.x && x <= run.x + run.width && y >= line.top && y <= line.top + line.height) {
            return run.link;
        }
    }
    return std::nullopt;
}

// Takes a byte offset into plainText and expects the metrics the layout was made with, or the
// caret drifts from the glyphs.
TextLayout::Caret TextLayout::CaretAt(std::size_t sourceOffset, const IFontMetrics& metrics) const {
    if (lines.empty()) {
        return Caret{0.0F, 0.0F, metrics.LineMetrics(fontSize, false, false).lineHeight};
    }
    std::size_t lineIndex = 0;
    // Searches from the end, so an offset where a wrapped line ends and the next begins belongs to
    // the next one.
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].sourceBegin <= sourceOffset) {
            lineIndex = i;
            break;
        }
    }
    const auto& line = lines[lineIndex];
    // The end of the line is the default, used when the offset lies past its runs, as within
    // blanks trimmed at a wrap.
    Caret caret{line.x + line.width, line.top, line.height};
    for (const auto& run : runs) {
        if (run.line != static_cast<int>(lineIndex)) {
            continue;
        }
        // An offset before the run, such as that of a dropped carriage return, moves to the run's
        // start.
        if (sourceOffset <= run.sourceOffset) {
            caret.x = run.x;
            return caret;
        }
        if (sourceOffset <= run.sourceOffset + run.text.size()) {
            // Inside a run, the text before the offset is measured in the run's style: offset 8 in
            // a run that starts at 6 measures its first two bytes.
            const std::string_view prefix =
                std::string_view(run.text).substr(0, sourceOffset - run.sourceOffset);
            caret.x = run.x + metrics.MeasureWidth(prefix, run.fontSize, run.bold, run.italic);
            return caret;
        }
    }
    if (lineIndex < lines.size() && runs.empty()) {
        caret.x = line.x;
    }
    return caret;
}

}  // namespace Platform::Ui
