/*
 * Holds a label's settings and turns them into a layout, link hits and glyph draws. Layout is
 * pulled on demand: the text is parsed into spans, the spans are laid out in the current
 * rectangle, and both results are cached. Mesh rebuilds are pushed instead: changes mark the text
 * in a shared list, and RebuildMarkedMeshes later raises TextMeshRebuilt for the marked ones.
 * Layout works downwards from the top left corner, so Populate and LinkAtLocal convert to and from
 * the rectangle's upward y.
 */
#include "Platform/Ui/Text.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Utf8.h"

#include "Platform/Ui/FontMetrics.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::Vector2;

Text::Text() {
    SetColor(Color(0.196F, 0.196F, 0.196F, 1.0F));
}

namespace {

// Texts marked for a mesh rebuild, in the order they were marked.
std::vector<Engine::ObjectRef<Text>>& MarkedMeshes() {
    static std::vector<Engine::ObjectRef<Text>> marked;
    return marked;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again raises no rebuild and keeps both caches.
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    // The text is not part of the layout settings, so the comparison in Layout would not notice
    // the change; the caches must be dropped by hand.
    spanCache_.valid = false;
    layoutCache_.valid = false;
    SetLayoutDirty();
    MarkMeshDirty();
}

void Text::OnEnable() {
    Graphic::OnEnable();
    MarkMeshDirty();
}

void Text::MarkMeshDirty() {
    // The flag keeps repeated changes from listing the text again while it is waiting.
    if (!meshDirty_) {
        meshDirty_ = true;
        MarkedMeshes().emplace_back(this);
    }
}

void Text::SetMaxVisibleCharacters(int count) {
    // Only the mesh is marked: the limit cuts what Populate draws and leaves the layout alone.
    if (maxVisibleCharacters_ != count) {
        maxVisibleCharacters_ = count;
        MarkMeshDirty();
    }
}

std::u32string Text::LaidOutCharacters() const {
    const std::string& plain = Layout().plainText;
    std::u32string characters;
    // The offset moves by the byte length of each character, so a multi-byte character yields one
    // entry.
    for (std::size_t offset = 0; offset < plain.size(); offset += Utf8::CharLength(plain, offset)) {
        characters.push_back(static_cast<char32_t>(Utf8::DecodeAt(plain, offset)));
    }
    return characters;
}

int Text::CharacterCount() const {
    return static_cast<int>(Utf8::CountChars(Layout().plainText));
}

Event<Text&>& Text::TextMeshRebuilt() {
    static Event<Text&> event;
    return event;
}

void Text::ForceMeshUpdate() {
    // An entry already in the marked list stays there; the cleared flag makes the next
    // RebuildMarkedMeshes pass over it, so handlers do not run twice for one change.
    meshDirty_ = false;
    TextMeshRebuilt().Invoke(*this);
}

void Text::RebuildMarkedMeshes() {
    // Handlers may mark texts again (a reveal restarting): those wait for the next step.
    std::vector<Engine::ObjectRef<Text>> marked;
    marked.swap(MarkedMeshes());
    for (const auto& reference : marked) {
        Text* text = reference.Get();
        if (text == nullptr || !text->meshDirty_) {
            continue;
        }
        // Cleared before the handlers run: if one of them changes this text, MarkMeshDirty must
        // see a clear flag to list it again.
        text->meshDirty_ = false;
        // A text that is not shown builds no mesh; enabling it marks it again.
        if (!text->IsActiveAndEnabled()) {
            continue;
        }
        // A handler that throws is logged against its text, and the remaining texts are still
        // rebuilt.
        try {
            TextMeshRebuilt().Invoke(*text);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, text);
        }
    }
}

void Text::SetFontSize(float size) {
    if (fontSize_ != size) {
        // The layout cache needs no reset here: the size is part of the settings that Layout
        // compares. The style, wrap mode and line spacing setters rely on the same check.
        fontSize_ = size;
        SetLayoutDirty();
    }
}

void Text::SetFontStyle(FontStyle style) {
    if (fontStyle_ != style) {
        fontStyle_ = style;
        SetLayoutDirty();
    }
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (horizontalOverflow_ != mode) {
        horizontalOverflow_ = mode;
        SetLayoutDirty();
    }
}

void Text::SetLineSpacing(float spacing) {
    if (lineSpacing_ != spacing) {
        lineSpacing_ = spacing;
        SetLayoutDirty();
    }
}

void Text::SetSupportRichText(bool value) {
    if (richText_ != value) {
        richText_ = value;
        // The same text splits into other spans once tags count or stop counting, and Spans looks
        // only at this flag.
        spanCache_.valid = false;
        SetLayoutDirty();
    }
}

const std::vector<RichTextSpan>& Text::Spans() const {
    if (!spanCache_.valid) {
        spanCache_.spans = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);
        spanCache_.valid = true;
        // A layout made from the old spans is stale. Layout therefore calls Spans before it tests
        // its own cache flag.
        layoutCache_.valid = false;
    }
    return spanCache_.spans;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& span : Spans()) {
        plain += span.text;
    }
    return plain;
}

TextLayoutSettings Text::Settings(float width, float height) const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize_;
    // Colour is applied when drawing, so fading a label does not lay it out again.
    settings.color = Color::White();
    settings.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    settings.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    settings.alignment = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.lineSpacing = lineSpacing_;
    settings.bestFit = bestFit_;
    settings.minSize = minSize_;
    settings.maxSize = maxSize_;
    settings.width = width;
    settings.height = height;
    return settings;
}

const TextLayout& Text::Layout() const {
    const auto* rect = GetRectTransform();
    const Engine::Rect r = rect != nullptr ? rect->GetRect() : Engine::Rect();
    const auto& spans = Spans();
    const TextLayoutSettings settings = Settings(r.width, r.height);
    // New font metrics can change widths while the settings stay equal, so the generation is
    // compared as well.
    const unsigned generation = FontMetrics::Generation();
    if (!layoutCache_.valid || layoutCache_.metricsGeneration != generation ||
        !(layoutCache_.settings == settings)) {
        layoutCache_.layout = TextLayout::Generate(spans, settings, FontMetrics::Current());
        layoutCache_.settings = settings;
        layoutCache_.metricsGeneration = generation;
        layoutCache_.valid = true;
    }
    return layoutCache_.layout;
}

float Text::PreferredWidth() const {
    // A negative size means unbounded, so the current rectangle has no influence on the preferred
    // width.
    return TextLayout::PreferredWidth(Spans(), Settings(-1, -1), FontMetrics::Current());
}

float Text::PreferredHeight() const {
    const auto* rect = GetRectTransform();
    const float width = rect != nullptr ? rect->GetRect().width : -1.0F;
    // Height depends on where lines wrap, so wrapping text is measured at its current width.
    // Overflowing text breaks only at its newlines and needs no width.
    auto settings = Settings(horizontalOverflow_ == HorizontalWrapMode::Wrap ? width : -1.0F, -1);
    return TextLayout::PreferredHeight(Spans(), settings, FontMetrics::Current());
}

std::optional<std::string> Text::LinkAtLocal(Vector2 local) const {
    const auto* rect = GetRectTransform();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const auto r = rect->GetRect();
    // Converts to the layout's origin at the top left with y downwards. With XMin -50 and YMax 20,
    // the local point (-30, 5) becomes (20, 15).
    return Layout().LinkAt(local.x - r.XMin(), r.YMax() - local.y);
}

std::optional<std::string> Text::FindLinkAt(Vector2 screenPoint, const Camera* camera) const {
    const auto* rect = GetRectTransform();
    Vector2 local;
    if (rect == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) {
        return std::nullopt;
    }
    return LinkAtLocal(local);
}

void Text::Populate(MeshBuilder& builder) const {
    const auto* rect = GetRectTransform();
    if (rect == nullptr || text_.empty()) {
        return;
    }
    const auto r = rect->GetRect();
    const auto& layout = Layout();
    float outline = outlineWidth_;
    Color outlineColor = outlineColor_;
    if (const auto& material = GetMaterial()) {
        // Values set on the material win over the label's own outline, which remains the fallback.
        outline = material->GetFloat("_OutlineWidth", outline);
        outlineColor = material->GetColor("_OutlineColor").value_or(outlineColor);
    }
    const Color& own = GetColor();
    // Runs are in text order; each starts at its own offset of the plain text.
    std::size_t countedTo = 0;
    std::size_t charactersBefore = 0;
    const std::string_view plain = layout.plainText;
    // A negative limit counts as 0 and draws nothing.
    const auto limit = static_cast<std::size_t>(std::max(0, maxVisibleCharacters_));
    for (const auto& run : layout.runs) {
        // The count continues from the previous run; a run that starts earlier forces a recount
        // from the beginning.
        if (run.sourceOffset < countedTo) {
            countedTo = 0;
            charactersBefore = 0;
        }
        // Text between runs counts towards the limit too, such as a newline or the spaces dropped
        // at a wrap.
        const std::size_t end = std::min(run.sourceOffset, plain.size());
        charactersBefore += Utf8::CountChars(plain.substr(countedTo, end - countedTo));
        countedTo = end;
        if (charactersBefore >= limit) {
            continue;
        }
        // With a limit of 8 and 6 characters before the run "world", 2 characters are left and
        // "wo" is drawn.
        const std::string_view shown = Utf8::Prefix(run.text, limit - charactersBefore);
        // A tagged colour keeps its hue but fades with the label: tag alpha 0.5 under label alpha
        // 0.5 draws at 0.25. Other runs take the label's colour, not the white they were laid out
        // with.
        const Color color = run.colorFromTag ? run.color.WithAlpha(run.color.a * own.a) : own;
        builder.Text(std::string(shown), Vector2(r.XMin() + run.x, r.YMax() - run.y), run.fontSize, run.bold,
                     run.italic, color, outline, outlineColor);
    }
}

}  // namespace Platform::Ui
