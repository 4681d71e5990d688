/*
 * Splits marked-up text into spans of one style each, in a single pass from left to right.
 * Characters gather in a pending buffer under the current style, and a tag that opens or closes a
 * style flushes that buffer first, so text keeps the style that held when it was read. A stack of
 * open tags remembers what to restore on closing. Stripping tags runs the same parse and joins the
 * spans, so it drops exactly the tags that parsing recognises.
 */
#include "Platform/Ui/RichText.h"

#include <charconv>
#include <cmath>

#include "Platform/Core/AsciiCase.h"

namespace Platform::Ui {
namespace {

enum class TagKind { Bold, Italic, Color, Size, Link };

struct OpenTag {
    TagKind kind;
    // The whole style is saved, but closing takes back only the property that belongs to the tag's
    // kind.
    RichTextStyle before;  // the style to restore when this tag closes
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Blanks outside the quotes go, blanks inside them stay. Only one matching pair is removed, and
// the length check keeps a lone quote character from counting as both ends of a pair.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.0F;
    const auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The number must fill the whole string, so "12x" fails because parsing stops before the end.
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "150%" gives Percent 150, while "24px" and "24" both give Absolute 24. Empty, negative or
// non-numeric values give nullopt, which makes the caller leave the tag in the text.
std::optional<RichTextSize> ParseSize(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) {
        return std::nullopt;
    }
    if (value.back() == '%') {
        auto number = ParseNumber(Trim(value.substr(0, value.size() - 1)));
        if (!number || *number < 0.0F) {
            return std::nullopt;
        }
        return RichTextSize{RichTextSize::Kind::Percent, *number};
    }
    if (value.size() > 2 && Platform::EqualsIgnoreAsciiCase(value.substr(value.size() - 2), "px")) {
        value = Trim(value.substr(0, value.size() - 2));
    }
    auto number = ParseNumber(value);
    if (!number || *number < 0.0F) {
        return std::nullopt;
    }
    return RichTextSize{RichTextSize::Kind::Absolute, *number};
}

class Parser {
public:
    // Holds only a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<RichTextSpan> Run() {
        std::size_t i = 0;
        while (i < text_.size()) {
            if (text_[i] == '<') {
                const std::size_t close = text_.find('>', i + 1);
                // A rejected tag costs only its '<', and scanning resumes at the next character.
                // In "a < b <i>x" the first try reads " b <i" and fails, yet the real <i> is still
                // found afterwards.
                if (close != std::string_view::npos && ApplyTag(text_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending_.push_back(text_[i]);
            ++i;
        }
        Flush();
        // The spans are moved out, so a parser is good for one run.
        return std::move(spans_);
    }

private:
    void Flush() {
        if (pending_.empty()) {
            return;
        }
        // Neighbours of equal style are merged: "a<b></b>c" ends as the single span "ac".
        if (!spans_.empty() && spans_.back().style == style_) {
            spans_.back().text += pending_;
        } else {
            spans_.push_back(RichTextSpan{pending_, style_});
        }
        pending_.clear();
    }

    void Open(TagKind kind, const RichTextStyle& next) {
        // The flush must come before style_ changes, or the text already read would take on the
        // new style.
        Flush();
        stack_.push_back(OpenTag{kind, style_});
        style_ = next;
    }

    // Searches from the innermost open tag outwards. If none of this kind is open, nothing has
    // been changed and the false result keeps the closing tag as text.
    bool Close(TagKind kind) {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (it->kind != kind) {
                continue;
            }
            Flush();
            // Restore only this tag's property, so overlapping tags (<b><i></b></i>) behave.
            const RichTextStyle& before = it->before;
            // In "<b><i>x</b>y</i>z" the italic entry was saved while bold was on, so restoring
            // its whole style at </i> would make z bold again.
            switch (kind) {
                case TagKind::Bold:
                    style_.bold = before.bold;
                    break;
                case TagKind::Italic:
                    style_.italic = before.italic;
                    break;
                case TagKind::Color:
                    style_.color = before.color;
                    break;
                case TagKind::Size:
                    style_.size = before.size;
                    break;
                case TagKind::Link:
                    style_.link = before.link;
                    break;
            }
            // A reverse iterator's base() lies one element past it, so stepping on first yields
            // the forward iterator to this same entry. The erase ends the life of the entry that
            // "before" refers to, so it comes last.
            stack_.erase(std::next(it).base());
            return true;
        }
        return false;
    }

    // True when the tag was recognised and applied.
    bool ApplyTag(std::string_view tag) {
        tag = Trim(tag);
        if (tag.empty()) {
            return false;
        }
        if (tag.front() == '/') {
            const std::string_view name = Trim(tag.substr(1));
            if (Platform::EqualsIgnoreAsciiCase(name, "b")) {
                return Close(TagKind::Bold);
            }
            if (Platform::EqualsIgnoreAsciiCase(name, "i")) {
                return Close(TagKind::Italic);
            }
            if (Platform::EqualsIgnoreAsciiCase(name, "color")) {
                return Close(TagKind::Color);
            }
            if (Platform::EqualsIgnoreAsciiCase(name, "size")) {
                return Close(TagKind::Size);
            }
            if (Platform::EqualsIgnoreAsciiCase(name, "link")) {
                return Close(TagKind::Link);
            }
            return false;
        }
        if (Platform::EqualsIgnoreAsciiCase(tag, "br") || Platform::EqualsIgnoreAsciiCase(tag, "br/") ||
            Platform::EqualsIgnoreAsciiCase(tag, "br /")) {
            // A line break needs no flush and no stack entry, as the style stays the same.
            pending_.push_back('\n');
            return true;
        }
        // Changes are made on a copy that only Open puts into effect, so a value that fails to
        // parse leaves the current style alone.
        RichTextStyle next = style_;
        if (Platform::EqualsIgnoreAsciiCase(tag, "b")) {
            next.bold = true;
            Open(TagKind::Bold, next);
            return true;
        }
        if (Platform::EqualsIgnoreAsciiCase(tag, "i")) {
            next.italic = true;
            Open(TagKind::Italic, next);
            return true;
        }
        // The first '=' splits name from value, so a link id may itself contain '='.
        const std::size_t eq = tag.find('=');
        if (eq == std::string_view::npos) {
            return false;
        }
        const std::string_view name = Trim(tag.substr(0, eq));
        const std::string_view value = tag.substr(eq + 1);
        if (Platform::EqualsIgnoreAsciiCase(name, "color") ||
            Platform::EqualsIgnoreAsciiCase(name, "colour")) {
            auto color = Color::Parse(Unquote(value));
            if (!color) {
                return false;
            }
            next.color = *color;
            Open(TagKind::Color, next);
            return true;
        }
        if (Platform::EqualsIgnoreAsciiCase(name, "size")) {
            auto size = ParseSize(value);
            if (!size) {
                return false;
            }
            next.size = *size;
            Open(TagKind::Size, next);
            return true;
        }
        if (Platform::EqualsIgnoreAsciiCase(name, "link")) {
            const std::string_view id = Unquote(value);
            if (id.empty()) {
                return false;
            }
            next.link = std::string(id);
            Open(TagKind::Link, next);
            return true;
        }
        return false;
    }

    std::string_view text_;
    std::vector<RichTextSpan> spans_;
    std::vector<OpenTag> stack_;
    RichTextStyle style_;
    std::string pending_;
};

}  // namespace

float RichTextSize::Resolve(float baseSize) const {
    switch (kind) {
        case Kind::Absolute:
            return value;
        case Kind::Percent:
            // At a base size of 20, Percent 150 gives 30.
            return baseSize * value / 100.0F;
        case Kind::Inherit:
            break;
    }
    return baseSize;
}

std::vector<RichTextSpan> RichText::Parse(std::string_view text) {
    return Parser(text).Run();
}

std::vector<RichTextSpan> RichText::Plain(std::string_view text) {
    std::vector<RichTextSpan> spans;
    // Empty text gives no spans at all, the same as Parse does.
    if (!text.empty()) {
        spans.push_back(RichTextSpan{std::string(text), RichTextStyle{}});
    }
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& span : Parse(text)) {
        out += span.text;
    }
    return out;
}

}  // namespace Platform::Ui
