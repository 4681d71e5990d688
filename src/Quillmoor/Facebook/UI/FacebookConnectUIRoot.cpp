/*
 * Turns the player's clicks into one answer through a completion source. Init attaches the
 * listeners that set the result, and IdleWithResult waits for it or for the token to be cancelled.
 */
#include "Quillmoor/Facebook/UI/FacebookConnectUIRoot.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

void FacebookConnectUIRoot::Init() {
    Platform::Ui::Button* connect = ConnectButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    if (connect == nullptr || close == nullptr || Background() == nullptr) {
        throw std::logic_error(
            "FacebookConnectUIRoot needs its connect and close buttons and its Background");
    }
    // A background without a button gets one here, so a tap on it can close the screen.
    Background()->GetGameObject().GetOrAddComponent<Platform::Ui::Button>().OnClick().AddListener(
        [this] { SetResultToClose(); });
    close->OnClick().AddListener([this] { SetResultToClose(); });
    connect->OnClick().AddListener([this] { SetResultToConnect(); });
}

Platform::Async::Task<FacebookConnectUIResultRef> FacebookConnectUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // Kept as a named local so that the registration lasts for the whole wait.
    const Platform::Subscription cancellation =
        ct.Register([source = completionSource] { source.TrySetCanceled(); });
    const auto answer = completionSource.GetTask();
    co_return co_await answer;
}

void FacebookConnectUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        // Goes through the button's own press, so back takes the same path as a tap.
        close->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Facebook::UI
