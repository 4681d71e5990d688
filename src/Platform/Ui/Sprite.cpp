/*
 * Builds immutable sprites, either from a key with a given size or from part of a texture, whose
 * size then follows from the texture.
 */
#include "Platform/Ui/Sprite.h"

#include <algorithm>

#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

// Sizes below 1 are raised to 1, so code that divides by Size() never meets zero; a
// pixels-per-unit value that is not positive becomes 100.
Sprite::Sprite(std::string key, Engine::Vector2 size, SpriteBorder border, float pixelsPerUnit,
               Engine::Vector2 pivot)
    : key_(std::move(key)),
      size_(std::max(size.x, 1.0F), std::max(size.y, 1.0F)),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0F),
      pivot_(pivot) {}

std::shared_ptr<const Sprite> Sprite::Create(std::string key, Engine::Vector2 size, SpriteBorder border,
                                             float pixelsPerUnit, Engine::Vector2 pivot) {
    return std::make_shared<const Sprite>(std::move(key), size, border, pixelsPerUnit, pivot);
}

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, std::string name,
                                                  Engine::Rect uvRect, float pixelsPerUnit) {
    Engine::Vector2 size(128, 128);
    if (texture) {
        // A 256x64 texture with a uvRect 0.5 wide and 1 high gives a 128x64 sprite.
        size = Engine::Vector2(static_cast<float>(texture->Width()) * uvRect.width,
                               static_cast<float>(texture->Height()) * uvRect.height);
    }
    // Made non-const so that the texture and uvRect can still be filled in; callers receive it as
    // const.
    auto sprite = std::make_shared<Sprite>(std::move(name), size, SpriteBorder{}, pixelsPerUnit,
                                           Engine::Vector2(0.5F, 0.5F));
    // The pointer is moved away here, so the size has to be read from the texture before this.
    sprite->texture_ = std::move(texture);
    sprite->uvRect_ = uvRect;
    return sprite;
}

}  // namespace Platform::Ui
