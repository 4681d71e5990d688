#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

// Named shader properties of a graphic. The renderer reads "_ObjectAlpha" (multiplies the graphic's
// alpha) and "_FaceColor" / "_OutlineColor" / "_OutlineWidth" of text materials; an image drawn through
// the cross-fade shader shows its "_MainTex" with "_SecondTex" over it at alpha "_Blend". Other properties
// are carried for game code. Copy one to change it for a single graphic.
class Material {
public:
    // Blends two textures: "_SecondTex" at "_Blend" 1, "_MainTex" at 0.
    static constexpr const char* SpriteCrossFadeShader = "Tarnwick/SpriteCrossFade";

    explicit Material(std::string name = "Default") : name_(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    [[nodiscard]] float GetFloat(const std::string& property, float fallback = 0.0F) const;
    [[nodiscard]] bool HasFloat(const std::string& property) const { return floats_.contains(property); }
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    [[nodiscard]] std::optional<Color> GetColor(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Engine::Vector2 offset) {
        offsets_[property] = offset;
    }
    [[nodiscard]] Engine::Vector2 GetTextureOffset(const std::string& property) const;
    // A texture property; a sprite stands for its texture (the renderer finds the pixels by its key).
    void SetTexture(const std::string& property, SpritePtr texture) {
        textures_[property] = std::move(texture);
    }
    [[nodiscard]] SpritePtr GetTexture(const std::string& property) const;

    static std::shared_ptr<Material> Copy(const Material& original) {
        return std::make_shared<Material>(original);
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Engine::Vector2> offsets_;
    std::map<std::string, SpritePtr> textures_;
};

}  // namespace Platform::Ui
