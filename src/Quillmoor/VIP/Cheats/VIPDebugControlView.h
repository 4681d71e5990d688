#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/VIP/Cheats/IVIPDebugControl.h"

namespace Platform::Ui {
class Button;
class Dropdown;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::VIP {

// The forced VIP state as a choice of "None", "On" and "Off", and the buttons that clear the saved pass or
// end it in a minute.
class VIPDebugControlView final : public DebugSystem::DebugControlViewBase<IVIPDebugControl> {
public:
    static constexpr const char* TemplatePath = "VIP/Cheats/VIPDebugControl";

    VIPDebugControlView() = default;
    VIPDebugControlView(const VIPDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Ui::Dropdown> ForcedStateDropdown;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClearSaveButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> EndInMinuteButton;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();

    Platform::Engine::RuntimeOnly<bool> setUp_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::VIP
