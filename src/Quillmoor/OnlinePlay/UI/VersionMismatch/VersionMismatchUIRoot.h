#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch {

// Stops a build older than the one that wrote the cloud save: loading or overwriting that save would lose
// progress, so the only way on is the store. The screen never closes, the back button included.
class VersionMismatchUIRoot final : public Tarnwick::UI::UIRootBase<VersionMismatchUIHandle> {
public:
    static constexpr std::string_view TypeName = "VersionMismatchUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/VersionMismatchUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "VersionMismatch/Title";
    static constexpr std::string_view MessageTerm = "VersionMismatch/Message";
    static constexpr std::string_view UpdateTerm = "VersionMismatch/Update";

    VersionMismatchUIRoot() = default;
    VersionMismatchUIRoot(const VersionMismatchUIRoot& other) = default;

    // "Background" and "Content" with "Title", "Message" and "UpdateButton".
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> UpdateButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay::UI::VersionMismatch
