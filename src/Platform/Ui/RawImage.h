#pragma once

#include <memory>

#include "Platform/Engine/Rect.h"
#include "Platform/Ui/Graphic.h"

namespace Platform::Ui {

class Texture;

// A texture in the rectangle (a render texture a camera draws into, a downloaded picture).
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // The part of the texture shown, in 0..1 texture coordinates (y down).
    [[nodiscard]] Engine::Rect UvRect() const { return uvRect_; }
    void SetUvRect(Engine::Rect rect) { uvRect_ = rect; }

    void Populate(MeshBuilder& builder) const override;

private:
    std::shared_ptr<const Texture> texture_;
    Engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Platform::Ui
