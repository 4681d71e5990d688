#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

class Material;

// A sprite in the world, drawn by every camera that sees its layer, ordered by sorting order (then by
// hierarchy). Its size in world units is the sprite's size divided by its pixels per unit, times scale.
class SpriteRenderer : public Engine::Component {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;
    ~SpriteRenderer() override;

    // Enabled renderers in the order they were enabled.
    [[nodiscard]] static const std::vector<SpriteRenderer*>& AllRenderers();

    [[nodiscard]] const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    [[nodiscard]] bool FlipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    [[nodiscard]] bool FlipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool flipX_ = false;
    bool flipY_ = false;
    std::shared_ptr<Material> material_;
};

}  // namespace Platform::Ui
