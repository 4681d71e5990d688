#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class CanvasGroup;
class Image;
class Material;
}  // namespace Platform::Ui

// Hands the alpha of the nearest UI group above it to its image's material ("_ObjectAlpha"), for
// materials that draw without the group's fade. The image gets one private material, made on the first
// change and reused after; the image gets its shared material back when the updater goes.
class MaterialAlphaUpdater : public Platform::Engine::Component {
public:
    static constexpr const char* AlphaFieldName = "_ObjectAlpha";

    Platform::Engine::ObjectRef<Platform::Ui::Image> _imageToFade;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> _canvasGroup;
    float _lastAlpha = 0;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Copy {
        std::shared_ptr<Platform::Ui::Material> shared;
        std::shared_ptr<Platform::Ui::Material> own;
    };
    Platform::Engine::RuntimeOnly<Copy> material_;
};
