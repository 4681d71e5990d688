/*
 * Turns an Image's state into triangles for a MeshBuilder and reports the sprite's size to layout.
 * Populate is the entry point: it rejects what would not show, picks a drawing path from the
 * material and type, and hands it either the whole rectangle or the aspect-fitted one from
 * DrawingRect. Each path opens a batch with Begin, adds its vertices, joins them by the indices
 * Vertex returned, and closes with End. Rectangles have y upwards while texture v runs downwards,
 * so the paths flip v. Drawing changes no member, so it can be repeated.
 */
#include "Platform/Ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Rect;
using Engine::Vector2;

namespace {

// UV for a point of the drawn rectangle (v grows downwards).
Vector2 UvAt(Vector2 p, const Rect& rect, const Rect& uv) {
    // An empty side would divide by zero, so its points take fraction 0. The height fraction is
    // flipped: in a rectangle 50 high starting at y 0, a point at y 50 has ny 1 and gets v = uv.y,
    // the top of the sprite's area.
    const float nx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float ny = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + nx * uv.width, uv.y + (1.0F - ny) * uv.height};
}

// std::fmod keeps the sign of its input, so negative results are lifted by a full turn: -90
// becomes 270, and 450 becomes 90.
float Normalize360(float degrees) {
    degrees = std::fmod(degrees, 360.0F);
    return degrees < 0 ? degrees + 360.0F : degrees;
}

// Where a ray from `center` at `degrees` leaves the rectangle.
Vector2 RayExit(Vector2 center, float degrees, const Rect& rect) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Distance along the ray to the vertical side it heads for. The threshold matters for rays
    // running along a side: cos(90 degrees) in float is a tiny nonzero number, and from a point on
    // that side 0 / dx would give distance 0 and end the ray where it began. Infinity lets the
    // other axis decide instead.
    const float tx =
        dx > 1e-6F ? (rect.XMax() - center.x) / dx : (dx < -1e-6F ? (rect.XMin() - center.x) / dx : kInf);
    const float ty =
        dy > 1e-6F ? (rect.YMax() - center.y) / dy : (dy < -1e-6F ? (rect.YMin() - center.y) / dy : kInf);
    // The nearer side is where the ray leaves. The floor of 0 keeps rounding, or a centre on the
    // border, from sending the point backwards.
    const float t = std::max(0.0F, std::min(tx, ty));
    return {center.x + dx * t, center.y + dy * t};
}

// The pivot of a radial fill, the angle where it begins and the angle a fill amount of 1 covers.
// The direction of travel is not stored; PopulateFilled applies it.
struct Sweep {
    Vector2 center;
    float start;  // degrees, counter-clockwise from +x
    float range;  // 90, 180 or 360
};

// Picks the pivot for a radial method: a corner for Radial90, the middle of a side for Radial180,
// the rectangle's centre otherwise. Origins outside 0..3 are clamped to the nearest valid one,
// which also keeps the table lookups in bounds.
Sweep RadialSweep(Image::FillMethod method, int origin, bool clockwise, const Rect& r) {
    const Vector2 mid = r.Center();
    switch (method) {
        case Image::FillMethod::Radial90: {
            // Start angles for clockwise fills, in the order of the corners below. From the bottom
            // left a clockwise fill starts at 90 (up) and falls to 0; a counter-clockwise one
            // starts at 90 - 90 = 0 and rises to 90, so both cover the same quarter.
            static constexpr std::array<float, 4> kClockwiseStart{90, 0, -90, 180};
            const std::array<Vector2, 4> corners{Vector2(r.XMin(), r.YMin()), Vector2(r.XMin(), r.YMax()),
                                                 Vector2(r.XMax(), r.YMax()), Vector2(r.XMax(), r.YMin())};
            const auto i = static_cast<std::size_t>(std::clamp(origin, 0, 3));
            const float start = clockwise ? kClockwiseStart[i] : kClockwiseStart[i] - 90.0F;
            return {corners[i], start, 90};
        }
        case Image::FillMethod::Radial180: {
            // The same scheme over half a turn: from the bottom, clockwise runs from 180 through
            // 90 to 0, and counter-clockwise starts at 180 - 180 = 0.
            static constexpr std::array<float, 4> kClockwiseStart{180, 90, 0, -90};
            const std::array<Vector2, 4> edges{Vector2(mid.x, r.YMin()), Vector2(r.XMin(), mid.y),
                                               Vector2(mid.x, r.YMax()), Vector2(r.XMax(), mid.y)};
            const auto i = static_cast<std::size_t>(std::clamp(origin, 0, 3));
            const float start = clockwise ? kClockwiseStart[i] : kClockwiseStart[i] - 180.0F;
            return {edges[i], start, 180};
        }
        default: {
            // A full turn starts at the origin in either direction, so clockwise needs no
            // adjustment. The order is bottom, right, top, left, unlike the Radial180 table, where
            // 1 is left and 3 is right.
            static constexpr std::array<float, 4> kStart{-90, 0, 90, 180};
            return {mid, kStart[static_cast<std::size_t>(std::clamp(origin, 0, 3))], 360};
        }
    }
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite_ == sprite) {
        return;
    }
    sprite_ = std::move(sprite);
    // The preferred size comes from the sprite, so a new one can change the layout. Setting the
    // same sprite returns earlier and costs no layout pass.
    SetLayoutDirty();
}

// PopulateFilled multiplies sizes and angles by this amount without checking it again, so the
// clamp is what keeps a bar inside the rectangle and a sweep within its range. Layout is not
// marked dirty because the preferred size does not depend on the fill.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0F, 1.0F);
}

// A missing sprite or canvas counts as density 100. With a sprite at 200, a canvas reference of
// 100 and a multiplier of 1 the result is 2, so a sprite 64 pixels wide prefers 32 units.
float Image::PixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->PixelsPerUnit() : 100.0F;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0F;
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

float Image::PreferredWidth() const {
    return sprite_ ? sprite_->Size().x / PixelsPerUnit() : 0.0F;
}

float Image::PreferredHeight() const {
    return sprite_ ? sprite_->Size().y / PixelsPerUnit() : 0.0F;
}

void Image::SetNativeSize() {
    auto* rect = GetRectTransform();
    if (rect == nullptr || !sprite_) {
        return;
    }
    // Both anchors are brought to one point first, so that the size delta stands for the size
    // itself and not for a difference from a stretched anchor span. The maximum anchor moves; the
    // minimum stays.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(Vector2(PreferredWidth(), PreferredHeight()));
}

// Fits the sprite's aspect inside the rectangle and centres it along the shortened axis. A square
// sprite in a 200 x 100 rectangle has ratio 1 against 2, so the width becomes 100 and x moves
// right by 50. An empty rectangle comes back unchanged, which also avoids dividing by its height.
Rect Image::DrawingRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_ || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    const float spriteRatio = sprite_->Size().x / sprite_->Size().y;
    const float rectRatio = rect.width / rect.height;
    Rect drawn = rect;
    if (spriteRatio > rectRatio) {
        drawn.height = rect.width / spriteRatio;
        drawn.y += (rect.height - drawn.height) * 0.5F;
    } else {
        drawn.width = rect.height * spriteRatio;
        drawn.x += (rect.width - drawn.width) * 0.5F;
    }
    return drawn;
}

void Image::Populate(MeshBuilder& builder) const {
    const auto* rectTransform = GetRectTransform();
    if (rectTransform == nullptr || GetColor().a <= 0.0F) {
        return;
    }
    const Rect rect = rectTransform->GetRect();
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // The cross-fade material is tested before the type, so under it the slicing and fill settings
    // have no effect.
    if (const auto& material = GetMaterial();
        material && material->Name() == Material::SpriteCrossFadeShader) {
        PopulateCrossFade(builder, DrawingRect(rect));
        return;
    }
    switch (type_) {
        case Type::Sliced:
            // Without a border there is nothing to slice, and the image falls through to the
            // simple quad. Slicing takes the whole rectangle, so preserving the aspect does not
            // affect it, whereas the simple fallback does honour it.
            if (sprite_ && !sprite_->Border().IsZero()) {
                PopulateSliced(builder, rect);
                return;
            }
            break;
        case Type::Filled:
            PopulateFilled(builder, DrawingRect(rect));
            return;
        case Type::Simple:
        case Type::Tiled:
            break;
    }
    PopulateSimple(builder, DrawingRect(rect));
}

void Image::PopulateSimple(MeshBuilder& builder, const Rect& r) const {
    PopulateQuad(builder, r, sprite_, 1.0F);
}

void Image::PopulateQuad(MeshBuilder& builder, const Rect& r, const SpritePtr& sprite, float alpha) const {
    const float ppu = builder.PixelsPerUnit();
    const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    // Without a sprite the batch has no texture and the quad shows the plain colour. The size
    // passed is the drawn size multiplied by the builder's pixels per unit.
    builder.Begin(sprite, sprite ? sprite->GetTexture() : nullptr, Vector2(r.width * ppu, r.height * ppu));
    Color color = GetColor();
    color.a *= alpha;
    const auto a =
        builder.Vertex(Vector2(r.XMin(), r.YMin()), color, UvAt(Vector2(r.XMin(), r.YMin()), r, uv));
    const auto b =
        builder.Vertex(Vector2(r.XMin(), r.YMax()), color, UvAt(Vector2(r.XMin(), r.YMax()), r, uv));
    const auto c =
        builder.Vertex(Vector2(r.XMax(), r.YMax()), color, UvAt(Vector2(r.XMax(), r.YMax()), r, uv));
    const auto d =
        builder.Vertex(Vector2(r.XMax(), r.YMin()), color, UvAt(Vector2(r.XMax(), r.YMin()), r, uv));
    builder.Quad(a, b, c, d);
    builder.End();
}

void Image::PopulateCrossFade(MeshBuilder& builder, const Rect& r) const {
    const auto& material = *GetMaterial();
    const SpritePtr main = material.GetTexture("_MainTex");
    // The base goes in first at full alpha so that the second sprite lands on top. Both use the
    // same rectangle, which Populate fitted to the image's own sprite and not to the material's
    // textures.
    PopulateQuad(builder, r, main ? main : sprite_, 1.0F);
    const float blend = std::clamp(material.GetFloat("_Blend"), 0.0F, 1.0F);
    if (const SpritePtr second = material.GetTexture("_SecondTex"); second && blend > 0.0F) {
        PopulateQuad(builder, r, second, blend);
    }
}

// Relies on Populate having checked that there is a sprite with a border. Builds a 4 x 4 grid of
// vertices whose outer rows and columns keep the border's size while the middle stretches.
void Image::PopulateSliced(MeshBuilder& builder, const Rect& r) const {
    const SpriteBorder& border = sprite_->Border();
    const Vector2 spriteSize = sprite_->Size();
    const float unitsPerSpritePixel = 1.0F / PixelsPerUnit();
    // Borders in rectangle units, shrunk together when the rectangle is smaller than both borders.
    float left = border.left * unitsPerSpritePixel;
    float right = border.right * unitsPerSpritePixel;
    float bottom = border.bottom * unitsPerSpritePixel;
    float top = border.top * unitsPerSpritePixel;
    // Both borders shrink by one factor, which keeps their proportion. With left 30, right 10 and
    // width 20, k is 0.5, giving 15 and 5: the inner edges meet at 15 and the middle column has no
    // width.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = sprite_->UvRect();
    const std::array<float, 4> xs{r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const std::array<float, 4> ys{r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // Texture cuts use the border in sprite pixels, not the shrunk sizes above, so a squeezed
    // corner still shows its whole piece of the sprite.
    const std::array<float, 4> us{uv.x, uv.x + uv.width * border.left / spriteSize.x,
                                  uv.x + uv.width * (1.0F - border.right / spriteSize.x), uv.x + uv.width};
    // v runs downwards: the bottom row of the rectangle is the bottom of the texture.
    const std::array<float, 4> vs{uv.y + uv.height, uv.y + uv.height * (1.0F - border.bottom / spriteSize.y),
                                  uv.y + uv.height * border.top / spriteSize.y, uv.y};
    const float ppu = builder.PixelsPerUnit();
    // The size given is the sprite's own size at its slicing scale, not the rectangle's, because
    // the corners are drawn at that scale however far the middle stretches.
    builder.Begin(
        sprite_, sprite_->GetTexture(),
        Vector2(spriteSize.x * unitsPerSpritePixel * ppu, spriteSize.y * unitsPerSpritePixel * ppu));
    // Vertices are stored row by row from the bottom left, and neighbouring quads share them. The
    // centre quad, at x 1 and y 1, joins entries 5, 9, 10 and 6.
    std::array<uint32_t, 16> index{};
    const auto& color = GetColor();
    for (std::size_t y = 0; y < 4; ++y) {
        for (std::size_t x = 0; x < 4; ++x) {
            index[y * 4 + x] = builder.Vertex(Vector2(xs[x], ys[y]), color, Vector2(us[x], vs[y]));
        }
    }
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) {
                continue;
            }
            builder.Quad(index[y * 4 + x], index[(y + 1) * 4 + x], index[(y + 1) * 4 + x + 1],
                         index[y * 4 + x + 1]);
        }
    }
    builder.End();
}

void Image::PopulateFilled(MeshBuilder& builder, const Rect& r) const {
    if (fillAmount_ <= 0.0F) {
        return;
    }
    const Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
    const float ppu = builder.PixelsPerUnit();
    const auto& color = GetColor();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            // The bar is cut from the rectangle, but its UVs below are still measured against the
            // full one, so the sprite is revealed and not squeezed. At width 200, amount 0.25 and
            // origin 1, the bar covers x from 150 to 200 and starts at u fraction 0.75.
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) {
                part.x = r.XMax() - part.width;
            }
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) {
                part.y = r.YMax() - part.height;
            }
        }
        builder.Begin(sprite_, sprite_ ? sprite_->GetTexture() : nullptr,
                      Vector2(r.width * ppu, r.height * ppu));
        const auto a = builder.Vertex(Vector2(part.XMin(), part.YMin()), color,
                                      UvAt(Vector2(part.XMin(), part.YMin()), r, uv));
        const auto b = builder.Vertex(Vector2(part.XMin(), part.YMax()), color,
                                      UvAt(Vector2(part.XMin(), part.YMax()), r, uv));
        const auto c = builder.Vertex(Vector2(part.XMax(), part.YMax()), color,
                                      UvAt(Vector2(part.XMax(), part.YMax()), r, uv));
        const auto d = builder.Vertex(Vector2(part.XMax(), part.YMin()), color,
                                      UvAt(Vector2(part.XMax(), part.YMin()), r, uv));
        builder.Quad(a, b, c, d);
        builder.End();
        return;
    }
    const Sweep sweep = RadialSweep(fillMethod_, fillOrigin_, fillClockwise_, r);
    // Angles grow counter-clockwise, so a clockwise fill walks them downwards.
    const float direction = fillClockwise_ ? -1.0F : 1.0F;
    const float amount = sweep.range * fillAmount_;
    // The fan: the centre, where the sweep starts, every corner inside the sweep, where it ends.
    struct Point {
        // Degrees travelled from the start in the fill's direction, so sorting works the same both
        // ways.
        float along;
        Vector2 p;
    };
    std::vector<Point> boundary;
    boundary.push_back({0.0F, RayExit(sweep.center, sweep.start, r)});
    const std::array<Vector2, 4> corners{Vector2(r.XMin(), r.YMin()), Vector2(r.XMin(), r.YMax()),
                                         Vector2(r.XMax(), r.YMax()), Vector2(r.XMax(), r.YMin())};
    for (const auto& corner : corners) {
        const Vector2 offset = corner - sweep.center;
        // A Radial90 pivot is itself a corner; it has no direction from the centre and is already
        // the fan's hub.
        if (offset.SqrMagnitude() < 1e-8F) {
            continue;
        }
        const float angle = std::atan2(offset.y, offset.x) * 180.0F / std::numbers::pi_v<float>;
        const float along = Normalize360(direction * (angle - sweep.start));
        // Corners at either end of the sweep are left out because RayExit supplies those points.
        // For a square filled clockwise from the bottom at 0.25 of 360, amount is 90 and the
        // bottom-left corner, at -135 degrees, has along 45. The ring is then bottom middle, that
        // corner, left middle: two triangles.
        if (along > 1e-4F && along < amount - 1e-4F) {
            boundary.push_back({along, corner});
        }
    }
    boundary.push_back({amount, RayExit(sweep.center, sweep.start + direction * amount, r)});
    // The corners were visited in a fixed order, and the fan joins neighbours in the ring, so
    // out-of-order points would make triangles overlap.
    std::sort(boundary.begin(), boundary.end(),
              [](const Point& a, const Point& b) { return a.along < b.along; });
    builder.Begin(sprite_, sprite_ ? sprite_->GetTexture() : nullptr, Vector2(r.width * ppu, r.height * ppu));
    const auto center = builder.Vertex(sweep.center, color, UvAt(sweep.center, r, uv));
    std::vector<uint32_t> ring;
    ring.reserve(boundary.size());
    for (const auto& point : boundary) {
        ring.push_back(builder.Vertex(point.p, color, UvAt(point.p, r, uv)));
    }
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        builder.Triangle(center, ring[i], ring[i + 1]);
    }
    builder.End();
}

}  // namespace Platform::Ui
