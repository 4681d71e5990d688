#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The screen that stops an outdated build: its one button opens the store page, as often as it is
// pressed, and nothing closes it, the back button included.
class AppVersionUpdateUIRoot final : public Tarnwick::UI::UIRootBase<AppVersionUpdateUIHandle> {
public:
    static constexpr std::string_view TypeName = "AppVersionUpdateUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/AppVersionUpdateUIRoot.prefab";

    AppVersionUpdateUIRoot() = default;
    AppVersionUpdateUIRoot(const AppVersionUpdateUIRoot& other) = default;

    // "Background" and "Content" with a title, a message and "UpdateButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> UpdateButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
