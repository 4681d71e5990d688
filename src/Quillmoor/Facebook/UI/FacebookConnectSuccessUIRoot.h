#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

// Confirms a finished log-in: the reward state when the handle has a reward, else the reload state.
// Only the continue button ends it; back does nothing.
class FacebookConnectSuccessUIRoot final : public ::Tarnwick::UI::UIRootBase<FacebookConnectSuccessUIHandle> {
public:
    static constexpr std::string_view TypeName = "FacebookConnectSuccessUIRoot";

    FacebookConnectSuccessUIRoot() = default;
    FacebookConnectSuccessUIRoot(const FacebookConnectSuccessUIRoot&) = default;

    // "UIRoots/FacebookConnectSuccessUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> RewardStateObjects;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> ReloadStateObjects;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ContinueButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::Facebook::UI
