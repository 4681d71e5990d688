#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class RenderTexture;

// Masks the drawing of its object's children by the alpha of a texture stretched over its rectangle: a
// child is drawn as opaque as the texture is there. Inverted, the child shows where the texture is clear
// (a dim with holes cut where something was painted). Pointer hits are not masked. A mask without a
// texture draws its children as they are.
class SoftMask : public UIBehaviour {
public:
    // A part of the texture of one alpha, in texture pixels from the lower-left corner.
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        float alpha = 1.0F;
    };

    SoftMask() = default;
    SoftMask(const SoftMask&) = default;

    [[nodiscard]] const std::shared_ptr<const RenderTexture>& AlphaMask() const { return alphaMask_; }
    void SetAlphaMask(std::shared_ptr<const RenderTexture> texture) { alphaMask_ = std::move(texture); }
    [[nodiscard]] bool InvertMask() const { return invertMask_; }
    void SetInvertMask(bool invert) { invertMask_ = invert; }

    // The texture cut into rectangles of one alpha each, as the children are drawn (the inversion taken
    // into account; fully clear parts left out). Kept until the texture is painted again.
    [[nodiscard]] const std::vector<Region>& Regions() const;

private:
    struct Cache {
        const RenderTexture* texture = nullptr;
        uint64_t version = 0;
        bool inverted = false;
        bool valid = false;
        std::vector<Region> regions;
    };

    std::shared_ptr<const RenderTexture> alphaMask_;
    bool invertMask_ = false;
    mutable Engine::RuntimeOnly<Cache> cache_;
};

}  // namespace Platform::Ui
