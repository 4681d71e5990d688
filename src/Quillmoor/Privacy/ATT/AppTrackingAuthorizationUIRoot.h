#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The game's explanation before the platform asks whether the game may track the player. It closes only
// through AcceptButton: the platform's question must follow it.
class AppTrackingAuthorizationUIRoot final
    : public Tarnwick::UI::UIRootBase<AppTrackingAuthorizationUIHandle> {
public:
    static constexpr std::string_view TypeName = "AppTrackingAuthorizationUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/AppTrackingAuthorizationUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Tracking/Title";
    static constexpr std::string_view MessageTerm = "Tracking/Message";
    static constexpr std::string_view AcceptTerm = "Tracking/Continue";

    AppTrackingAuthorizationUIRoot() = default;
    AppTrackingAuthorizationUIRoot(const AppTrackingAuthorizationUIRoot&) = default;

    // "Background" and "Content" with "Title", "Message" and "AcceptButton", unless something answers to
    // the key already.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> AcceptButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override {}

private:
    static void Build(Platform::Engine::GameObject& root);
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
