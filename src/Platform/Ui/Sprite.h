#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

class Texture;

// Border of a sliced sprite in sprite pixels: the parts that keep their size while the middle stretches.
struct SpriteBorder {
    float left = 0.0F;
    float bottom = 0.0F;
    float right = 0.0F;
    float top = 0.0F;
    [[nodiscard]] bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A picture by key. The renderer finds its pixels from the key (a PNG under the content folder, the emoji
// art table, or a generated tile), or from a texture when one is given (a render texture, a downloaded
// image). Immutable and shared: views compare sprites by pointer.
class Sprite {
public:
    static std::shared_ptr<const Sprite> Create(std::string key,
                                                Engine::Vector2 size = Engine::Vector2(128, 128),
                                                SpriteBorder border = {}, float pixelsPerUnit = 100.0F,
                                                Engine::Vector2 pivot = Engine::Vector2(0.5F, 0.5F));
    // A sprite showing part of a texture; `uvRect` is in 0..1 texture coordinates.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture, std::string name,
                                                     Engine::Rect uvRect = Engine::Rect(0, 0, 1, 1),
                                                     float pixelsPerUnit = 100.0F);

    [[nodiscard]] const std::string& Key() const { return key_; }
    [[nodiscard]] const std::string& Name() const { return key_; }
    // Size in sprite pixels.
    [[nodiscard]] Engine::Vector2 Size() const { return size_; }
    [[nodiscard]] Engine::Rect GetRect() const { return {0, 0, size_.x, size_.y}; }
    [[nodiscard]] const SpriteBorder& Border() const { return border_; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Normalised pivot for world sprites.
    [[nodiscard]] Engine::Vector2 Pivot() const { return pivot_; }
    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    [[nodiscard]] Engine::Rect UvRect() const { return uvRect_; }

    Sprite(std::string key, Engine::Vector2 size, SpriteBorder border, float pixelsPerUnit,
           Engine::Vector2 pivot);

private:
    std::string key_;
    Engine::Vector2 size_;
    SpriteBorder border_;
    float pixelsPerUnit_;
    Engine::Vector2 pivot_;
    std::shared_ptr<const Texture> texture_;
    Engine::Rect uvRect_{0, 0, 1, 1};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Platform::Ui
