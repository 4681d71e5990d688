#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/UIBlock/UI/IUIBlockOverlay.h"

namespace Tarnwick::Quillmoor::UIBlock::UI {

// The script on the overlay's template. A fresh copy hides itself as it wakes, so nothing shows until the
// first block state arrives.
class UIBlockOverlay final : public Platform::Engine::Component, public IUIBlockOverlay {
public:
    UIBlockOverlay() = default;
    UIBlockOverlay(const UIBlockOverlay&) = default;

    // The group whose opacity tells a dimmer (1) from a touch catcher (0); set in the template.
    [[nodiscard]] Platform::Ui::CanvasGroup* OverlayCanvasGroup() const { return overlayCanvasGroup_.Get(); }
    void SetOverlayCanvasGroup(Platform::Ui::CanvasGroup* group) { overlayCanvasGroup_ = group; }

    void DontDestroyOnLoad() override;
    // Active exactly when the state blocks; opaque only for Overlay.
    void SetState(UIBlockState state) override;
    void Destroy() override;

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> overlayCanvasGroup_;
};

}  // namespace Tarnwick::Quillmoor::UIBlock::UI
