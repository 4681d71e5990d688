#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::Teams {

// Ends on OK or a background tap; the back button taps OK.
class TeamsLeaveWhileLeaderUIRoot final : public Tarnwick::UI::UIRootBase<TeamsLeaveWhileLeaderUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsLeaveWhileLeaderUIRoot";

    // Shows the notice as a blocking screen; the caller awaits the handle's completion.
    static std::shared_ptr<TeamsLeaveWhileLeaderUIHandle> Show(
        Tarnwick::UI::IUIRootController& uiRootController, Platform::Async::CancellationToken ct);

    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Teams
