#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::DebugSystem {

// A button labelled with the control's name; a click runs its action.
class ButtonDebugControlView final : public DebugControlViewBase<IButtonDebugControl> {
public:
    ButtonDebugControlView() = default;
    ButtonDebugControlView(const ButtonDebugControlView&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Text;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> click_;
};

}  // namespace Tarnwick::DebugSystem
