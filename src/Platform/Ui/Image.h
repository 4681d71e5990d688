#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ILayoutElement.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

// A sprite (or a plain colour without one) in the rectangle: stretched, nine-sliced by the sprite's
// border, or partly filled (a bar along an axis, or a clock-like radial fill).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1 / Right 1, Top 2, ...
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

    Image() = default;
    Image(const Image&) = default;

    [[nodiscard]] const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    [[nodiscard]] Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    [[nodiscard]] int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0.01F ? value : 0.01F; }

    // Sprite pixels per canvas unit (the sprite's density against the canvas's reference density).
    [[nodiscard]] float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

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

    // The drawn area within a rectangle once the aspect is preserved (the whole rectangle otherwise).
    [[nodiscard]] Engine::Rect DrawingRect(const Engine::Rect& rect) const;

private:
    void PopulateSimple(MeshBuilder& builder, const Engine::Rect& rect) const;
    // One stretched quad of `sprite`, its alpha scaled by `alpha`.
    void PopulateQuad(MeshBuilder& builder, const Engine::Rect& rect, const SpritePtr& sprite,
                      float alpha) const;
    // The cross-fade shader: "_MainTex" (the image's sprite without one), then "_SecondTex" over it at
    // "_Blend".
    void PopulateCrossFade(MeshBuilder& builder, const Engine::Rect& rect) const;
    void PopulateSliced(MeshBuilder& builder, const Engine::Rect& rect) const;
    void PopulateFilled(MeshBuilder& builder, const Engine::Rect& rect) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0F;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0F;
};

}  // namespace Platform::Ui
