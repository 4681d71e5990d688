#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"

namespace Platform::Ui {

// Named shader properties of a graphic. The renderer reads "_ObjectAlpha" (multiplies the graphic's
// alpha) and "_FaceColor" / "_OutlineColor" / "_OutlineWidth" of text materials; other properties are
// carried for game code. Copy one to change it for a single graphic.
class Material {
public:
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

    static std::shared_ptr<Material> Copy(const Material& original) {
        return std::make_shared<Material>(original);
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Engine::Vector2> offsets_;
};

}  // namespace Platform::Ui
