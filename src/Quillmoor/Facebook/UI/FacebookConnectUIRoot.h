#pragma once

#include <string_view>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/Facebook/UI/FacebookConnectUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

// Invites the player to connect the game with the social network. Connect answers Connect; the close
// button, the background and back answer Close. The first answer wins.
class FacebookConnectUIRoot final
    : public ::Tarnwick::UI::UIRootWithResultBase<FacebookConnectUIHandle, FacebookConnectUIResultRef> {
public:
    static constexpr std::string_view TypeName = "FacebookConnectUIRoot";

    FacebookConnectUIRoot() = default;
    // The answer starts afresh with each showing.
    FacebookConnectUIRoot(const FacebookConnectUIRoot& other)
        : UIRootWithResultBase(other), ConnectButton(other.ConnectButton), CloseButton(other.CloseButton) {}

    // "UIRoots/FacebookConnectUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> ConnectButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

    void SetResultToClose() { completionSource.TrySetResult(&FacebookConnectUIResult::Close); }
    void SetResultToConnect() { completionSource.TrySetResult(&FacebookConnectUIResult::Connect); }

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<FacebookConnectUIResultRef> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Async::TaskCompletionSource<FacebookConnectUIResultRef> completionSource;
};

}  // namespace Tarnwick::Quillmoor::Facebook::UI
