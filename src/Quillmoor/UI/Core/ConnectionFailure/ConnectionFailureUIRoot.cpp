/*
 * Runs the connection-failure screen on top of the phases of its base class. Init fills or hides
 * the error code taken from the handle, and Idle then lasts until OK is clicked. The back button
 * raises that same click, so both ways out end the same wait.
 */
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::General::UI {

std::shared_ptr<ConnectionFailureUIHandle> ConnectionFailureUIRoot::Show(
    Tarnwick::UI::IUIRootController& uiRootController, Platform::Async::CancellationToken ct) {
    // The empty template name selects the root's default template, and the final true makes the
    // screen blocking.
    return uiRootController.ShowUI<ConnectionFailureUIRoot>(std::make_shared<ConnectionFailureUIHandle>(),
                                                            std::move(ct), {}, true);
}

void ConnectionFailureUIRoot::Init() {
    const Tarnwick::Common::Option<std::string>& errorCode = UIHandle()->ErrorCode();
    if (Platform::Ui::Text* label = ErrorCodeText()) {
        label->GetGameObject().SetActive(errorCode.HasValue());
        // An Option yields at most one element, so this runs once with a code and not at all
        // without one.
        for (const std::string& code : errorCode) {
            label->SetText(code);
        }
    }
}

Platform::Async::Task<> ConnectionFailureUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* button = OkButton();
    if (button == nullptr) {
        // Idle is not a coroutine, so this is thrown at the call itself, not when the task is
        // awaited.
        throw std::logic_error("ConnectionFailureUIRoot needs its OkButton");
    }
    return button->OnClickAsync(ct);
}

void ConnectionFailureUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* button = OkButton()) {
        button->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::General::UI
