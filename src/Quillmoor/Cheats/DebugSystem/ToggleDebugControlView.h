#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Platform::Ui {
class Text;
class Toggle;
}  // namespace Platform::Ui

namespace Tarnwick::DebugSystem {

// An on/off toggle that always ends up showing what the control reports, also when it ignores a change.
class ToggleDebugControlView final : public DebugControlViewBase<IToggleDebugControl> {
public:
    ToggleDebugControlView() = default;
    ToggleDebugControlView(const ToggleDebugControlView&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> Toggle;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Text;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Platform::Engine::RuntimeOnly<Platform::Subscription> changed_;
};

}  // namespace Tarnwick::DebugSystem
