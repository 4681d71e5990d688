#pragma once

#include <memory>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class Camera;
class Canvas;
class Material;
class MeshBuilder;

// Something a canvas draws in its rectangle: a colour, an image, a text. The base draws its rectangle in
// its colour. A raycast target is what pointer events hit.
class Graphic : public UIBehaviour {
public:
    [[nodiscard]] const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Shortcuts for fades.
    [[nodiscard]] float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    [[nodiscard]] bool Maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // A colour multiplied over whatever the graphic draws (selectable state tints use it).
    [[nodiscard]] const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    // The nearest enabled canvas on this object or above it.
    [[nodiscard]] Canvas* GetCanvas() const;

    // Adds this graphic's geometry; called once per frame for every drawn graphic.
    virtual void Populate(MeshBuilder& builder) const;
    // A finer hit test after the rectangle test (an alpha test, a shape); `local` is in rectangle space.
    [[nodiscard]] virtual bool Raycast(Engine::Vector2 local) const;

    // Marks the layout of this graphic's rectangle for the next rebuild (its preferred size changed).
    void SetLayoutDirty();

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<Material> material_;
    Color tint_ = Color::White();
};

}  // namespace Platform::Ui
