/*
 * Looks up shader properties by name, with a defined answer for names that were never set.
 */
#include "Platform/Ui/Material.h"

namespace Platform::Ui {

float Material::GetFloat(const std::string& property, float fallback) const {
    // Uses find because indexing a map would insert the missing name, turning a read into a
    // change.
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

std::optional<Color> Material::GetColor(const std::string& property) const {
    const auto it = colors_.find(property);
    if (it == colors_.end()) {
        // An empty optional lets callers tell an unset colour from any colour that was set.
        return std::nullopt;
    }
    return it->second;
}

Engine::Vector2 Material::GetTextureOffset(const std::string& property) const {
    const auto it = offsets_.find(property);
    return it == offsets_.end() ? Engine::Vector2() : it->second;
}

SpritePtr Material::GetTexture(const std::string& property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace Platform::Ui
