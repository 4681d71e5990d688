#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/RichText.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/TextLayout.h"

namespace Platform::Ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A text label: font size, style, colour, alignment, wrapping and overflow, auto-size between a minimum
// and a maximum, and the rich-text subset (<b>, <i>, <color>, <size>, <link>). Its preferred size (the
// unwrapped width, the height wrapped at its current width) feeds layout, so a content size fitter can
// grow a label to its text. Sizes are canvas units.
class Text : public Graphic, public ILayoutElement {
public:
    Text();
    Text(const Text&) = default;

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    [[nodiscard]] FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    [[nodiscard]] HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    [[nodiscard]] VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    [[nodiscard]] float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    [[nodiscard]] bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
    [[nodiscard]] float ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(float size) { minSize_ = size; }
    [[nodiscard]] float ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(float size) { maxSize_ = size; }
    // An outline around the glyphs, in canvas units (0: none).
    [[nodiscard]] float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width; }
    [[nodiscard]] const Color& OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& color) { outlineColor_ = color; }
    // The font material of the label (styles switch it; "_OutlineWidth" and "_OutlineColor" are drawn).
    [[nodiscard]] const std::shared_ptr<Material>& FontSharedMaterial() const { return GetMaterial(); }
    void SetFontSharedMaterial(std::shared_ptr<Material> material) { SetMaterial(std::move(material)); }

    // The text without rich-text tags.
    [[nodiscard]] std::string PlainText() const;
    // The layout in the current rectangle (cached until something changes).
    [[nodiscard]] const TextLayout& Layout() const;
    // The link id under a screen point, through the camera of the label's canvas (null: overlay).
    [[nodiscard]] std::optional<std::string> FindLinkAt(Engine::Vector2 screenPoint,
                                                        const Camera* camera) const;
    // The link id under a point in the rectangle's local space.
    [[nodiscard]] std::optional<std::string> LinkAtLocal(Engine::Vector2 local) const;
    // The font size used after best fit.
    [[nodiscard]] float ResolvedFontSize() const { return Layout().fontSize; }

    // How many of the laid-out characters are drawn; the layout itself stays as it is, so a reveal that
    // raises the limit step by step never moves a character.
    static constexpr int AllCharacters = 99999;
    [[nodiscard]] int MaxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count);
    // The characters the text lays out, markup tags excluded, in order.
    [[nodiscard]] std::u32string LaidOutCharacters() const;
    [[nodiscard]] int CharacterCount() const;

    // Raised whenever a text's mesh is rebuilt: in the UI step before drawing, for each enabled text on an
    // active object that was enabled or whose text or visible-character limit changed since; and at once
    // by ForceMeshUpdate.
    [[nodiscard]] static Event<Text&>& TextMeshRebuilt();
    void ForceMeshUpdate();
    // The UI step's part: rebuilds the meshes marked since the last step.
    static void RebuildMarkedMeshes();

    void Populate(MeshBuilder& builder) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }

protected:
    void OnEnable() override;

private:
    void MarkMeshDirty();
    [[nodiscard]] TextLayoutSettings Settings(float width, float height) const;
    [[nodiscard]] const std::vector<RichTextSpan>& Spans() const;

    std::string text_;
    float fontSize_ = 32.0F;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0F;
    bool richText_ = true;
    bool bestFit_ = false;
    float minSize_ = 10.0F;
    float maxSize_ = 40.0F;
    float outlineWidth_ = 0.0F;
    Color outlineColor_ = Color::Black();
    int maxVisibleCharacters_ = AllCharacters;
    bool meshDirty_ = false;

    struct LayoutCache {
        bool valid = false;
        unsigned metricsGeneration = 0;
        float width = 0;
        float height = 0;
        TextLayoutSettings settings;
        TextLayout layout;
    };
    struct SpanCache {
        bool valid = false;
        std::vector<RichTextSpan> spans;
    };
    mutable SpanCache spanCache_;
    mutable LayoutCache layoutCache_;
};

}  // namespace Platform::Ui
