/*
 * Shows the haptics control in the debug menu as a title over a grid of preset buttons, filled the
 * first time the view is enabled with a control present.
 */
#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Haptics/Cheats/IHapticsDebugControl.h"

namespace Platform::Ui {
class Text;
}

namespace Tarnwick::Quillmoor::Haptics {

class PlayHapticButtonCollectionPresenter;

// One button per haptic preset (none for None), each playing its preset through the control.
class HapticsDebugControlView final : public DebugSystem::DebugControlViewBase<IHapticsDebugControl> {
public:
    // Read by both RegisterTemplate and the template provider, so the two cannot disagree.
    static constexpr const char* TemplatePath = "Haptics/Cheats/HapticsDebugControl";

    HapticsDebugControlView() = default;
    HapticsDebugControlView(const HapticsDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<PlayHapticButtonCollectionPresenter> ButtonsCollection;

protected:
    void OnEnable() override;

private:
    // Turns true at the first enable that finds a control.
    Platform::Engine::RuntimeOnly<bool> setUp_;
};

}  // namespace Tarnwick::Quillmoor::Haptics
